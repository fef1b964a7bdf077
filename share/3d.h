/* The records that Vandrel's "Export to C code" initialises. Plain C, and valid as C++. */

#ifndef VANDREL_3D_H
#define VANDREL_3D_H

#ifndef FALSE
#define FALSE 0
#endif

#ifdef __cplusplus
extern "C" {
#endif

struct midmapDef;
struct obj3dDef;

/* An export fills in the local coordinates; the others are room for a renderer. */
typedef struct point3dDef {
    float x, y, z;
    float worldX, worldY, worldZ;
    float viewX, viewY, viewZ;
} point3dDef;

/* A position in a texture, in pixels from its top left corner. */
typedef struct texelDef {
    int u, v;
} texelDef;

typedef struct face3dDef {
    int nbPoints;
    int* vertexIndexes;
    int* normalIndexes;   /* NULL for a flat face. */
    int textureNumber;    /* -1 for none. */
    texelDef* texturePos; /* NULL without a texture. */
    point3dDef normal;
    float D; /* normal . p for the points p of the face. */
    int visible;
    point3dDef lightDir;
    float lightIntensity;
    float fog;
    int ambient, diffuse, specular;
    int shade;
    int r, g, b;
    int color; /* In a cube of 6 x 6 x 6 colours: red * 36 + green * 6 + blue. */
    void (*drawFunc)(struct face3dDef* face, struct obj3dDef* obj);
} face3dDef;

/* An edge, with the first and the last face that use it. */
typedef struct segmentDef {
    int p1;
    face3dDef* face1;
    int p2;
    face3dDef* face2;
} segmentDef;

typedef struct obj3dDef {
    int nbVertex;
    point3dDef* vertices;
    int nbNormal;
    point3dDef* normals;
    int nbFace;
    face3dDef* faces;
    int nbSeg;
    segmentDef* segments;
    int nbTexture; /* Always 0: textures are not exported. */
    struct midmapDef** textures;
    int nbBound;
    point3dDef boundCenter[3];
    float boundRadius[3];
} obj3dDef;

/* The program that compiles an export in defines those that its faces name. */
void draw3dFaceFlat(face3dDef* face, obj3dDef* obj);
void draw3dFacePhong(face3dDef* face, obj3dDef* obj);
void draw3dFaceTexture(face3dDef* face, obj3dDef* obj);
void draw3dFacePoint(face3dDef* face, obj3dDef* obj);
void draw3dFaceEdge(face3dDef* face, obj3dDef* obj);
void draw3dFaceTransparentTexture(face3dDef* face, obj3dDef* obj);
void draw3dFaceBump(face3dDef* face, obj3dDef* obj);
void draw3dFaceTextureFlat(face3dDef* face, obj3dDef* obj);
void draw3dFaceTexturePhong(face3dDef* face, obj3dDef* obj);

#ifdef __cplusplus
}
#endif

#endif
