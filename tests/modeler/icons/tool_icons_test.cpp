/*
 * Paints the listed tool icons and checks that a user can tell them apart. paintAll turns them
 * into rasters while a GUI is alive, and the test then compares each pair pixel by pixel and looks
 * at one corner of each. Failures name icons by their index in the list.
 */
#include "modeler/icons/tool_icons.h"
#include "support/gui/gui_driver.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

// An icon is checked only if it stands here, and its place is the number that a failure prints.
const iconDef* const icons[] = {
    &i_select, &i_load,   &i_save,   &i_delete, &i_zoom,   &i_add_pt, &i_del_pt, &i_shw_pt, &i_vertex,
    &i_face,   &i_object, &i_toolbo, &i_anim,   &i_camera, &i_light,  &i_ok,     &i_cancel, &i_view,
    &i_edit,   &i_color,  &i_dup,    &i_selrec, &i_cut,    &i_past,   &i_move,   &i_rotobj, &i_scale,
    &i_merge,  &i_umerge, &i_cirdup, &i_recdup, &i_circle, &i_rect,   &i_cube,   &i_cylind, &i_sphere,
    &i_plane,  &i_polygo, &i_patch,  &i_skin,   &i_pyrami, &i_rotate, &i_extrud, &i_mv_cam, &i_cam_to,
    &i_mv_lt,  &i_del_lt, &i_archit, &i_blob,   &i_blb_ad, &i_blb_mv, &i_adspli, &i_adpoly, &i_square,
    &i_n_poly, &i_add_pl, &i_nw_edg, &i_dl_edg, &i_rg_edg, &i_sq_edg, &i_fc_mdp, &i_fc_sml, &i_fc_spl,
    &i_fc_flp, &i_fc_ext, &i_fc_scl, &i_fc_rot, &i_tocovx, &i_fc_cut, &i_fc_vtx, &i_mv_pt,  &i_grabpt,
    &i_mergev, &i_nearvx, &i_edgcut, &i_adedge, &i_rmedge, &i_vxf_mv, &i_vxn_mv, &i_normal, &i_fc_bvl,
    &i_pt_bvl, &i_ptscal, &i_sym_xy, &i_sym_yz, &i_sym_xz, &i_rot_xy, &i_rot_yz, &i_rot_xz, &i_xyplan,
    &i_yzplan, &i_xzplan, &i_simply, &i_trigul, &i_fc_rnd, &i_stickf, &i_smooth, &i_placut, &i_polcut,
    &i_miror,  &i_thickn, &i_deform, &i_boneed, &i_bonead, &i_bonerm, &i_articu, &i_bonewt, &i_bonatt,
    &i_weight, &i_edtpos, &i_keyfrm, &i_keyadd, &i_play};

std::vector<rasterDef> paintAll() {
    std::vector<rasterDef> pictures;
    guiDriver gui; // for the font
    gui.run([&] {
        for (const iconDef* icon : icons) {
            // Stored by value, because the pictures are compared after the GUI of this function is
            // gone.
            pictures.push_back(*iconRaster(*icon));
        }
    });
    return pictures;
}

int clearlyDifferentPixels(const rasterDef& a, const rasterDef& b) {
    // Transparent pixels are taken as light grey, so a light grey pixel against a transparent one
    // counts as equal.
    const auto seen = [](rgbValue pixel) {
        return pixel == transparentRgb ? colorToRgb(colors::lightGrey) : pixel;
    };
    int count = 0;
    // Both rasters are indexed alike, so b needs at least as many pixels as a.
    for (int i = 0; i < countOf(a.pixels); ++i) {
        const auto gap = [&](auto channel) {
            return std::abs(channel(seen(a.pixels[i])) - channel(seen(b.pixels[i])));
        };
        // The three channel gaps are added: 40 + 40 + 20 is exactly 100 and does not count, while
        // 101 does.
        count += gap(redOf) + gap(greenOf) + gap(blueOf) > 100;
    }
    return count;
}

TEST(ToolIcons, NoTwoLookAlikeAndEachLeavesRoomForItsShortcut) {
    const std::vector<rasterDef> pictures = paintAll();
    for (int i = 0; i < countOf(pictures); ++i) {
        // Stopping below i compares each pair once and no icon with itself.
        for (int other = 0; other < i; ++other) {
            EXPECT_GE(clearlyDifferentPixels(pictures[i], pictures[other]), 40)
                << "icons " << other << " and " << i;
        }
        int covered = 0;
        // These 6 rows of 5 pixels, 30 in all, are where the shortcut goes, so they must be
        // transparent.
        for (int y = 26; y < 32; ++y) {
            for (int x = 27; x < 32; ++x) {
                covered += pictures[i].at(x, y) != transparentRgb;
            }
        }
        EXPECT_EQ(covered, 0) << "icon " << i;
    }
}

} // namespace
} // namespace vandrel
