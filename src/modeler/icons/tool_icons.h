#pragma once

// The 32 x 32 icons of the modeler's tools. Each leaves its bottom right corner to the shortcut letter.

#include "gui/icons/icon_painter.h"
#include "toolwindows/icons/tool_icons.h"

namespace vandrel {

/// The toolbox selector, and rows that many toolboxes have.
extern const iconDef i_vertex, i_face, i_object, i_toolbo, i_anim, i_camera, i_light;
extern const iconDef i_ok, i_cancel, i_view, i_edit, i_color, i_dup, i_selrec, i_cut, i_past;

/// Placing, grouping and making objects.
extern const iconDef i_move, i_rotobj, i_scale, i_merge, i_umerge, i_cirdup, i_recdup, i_circle, i_rect;
extern const iconDef i_cube, i_cylind, i_sphere, i_plane, i_polygo, i_patch, i_skin, i_pyrami, i_rotate,
    i_extrud;

/// Camera, lights, plans and blobs.
extern const iconDef i_mv_cam, i_cam_to, i_mv_lt, i_del_lt, i_archit, i_blob, i_blb_ad, i_blb_mv, i_adspli;

/// Paths, and polygons drawn on a face.
extern const iconDef i_adpoly, i_square, i_n_poly;
extern const iconDef i_add_pl, i_nw_edg, i_dl_edg, i_rg_edg, i_sq_edg;

/// Faces.
extern const iconDef i_fc_mdp, i_fc_sml, i_fc_spl, i_fc_flp, i_fc_ext, i_fc_scl, i_fc_rot, i_tocovx, i_fc_cut,
    i_fc_vtx;

/// Vertices and edges.
extern const iconDef i_mv_pt, i_grabpt, i_mergev, i_nearvx, i_edgcut, i_adedge, i_rmedge;
extern const iconDef i_vxf_mv, i_vxn_mv, i_normal, i_fc_bvl, i_pt_bvl, i_ptscal;

/// Whole meshes, and the choice of a plane.
extern const iconDef i_sym_xy, i_sym_yz, i_sym_xz, i_rot_xy, i_rot_yz, i_rot_xz, i_xyplan, i_yzplan, i_xzplan;
extern const iconDef i_simply, i_trigul, i_fc_rnd, i_stickf, i_smooth, i_placut, i_polcut, i_miror, i_thickn,
    i_deform;

/// Bones and keyframes.
extern const iconDef i_boneed, i_bonead, i_bonerm, i_articu, i_bonewt, i_bonatt, i_weight;
extern const iconDef i_edtpos, i_keyfrm, i_keyadd, i_play;

} // namespace vandrel
