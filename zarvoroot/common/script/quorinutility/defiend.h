#pragma once
// The shared render defaults: the shape of the layered render queue, the filter queue's first camera
// sequence, the copy material, the default model materials, the image-sequence keep count, and the keys
// and values of compressed images and the sky box. Read-only.
#include <string>

namespace zarvoroot {

struct Defiend {
    int sequence_animation_keep_max_count = 5;
    int queue_camera_count = 34;
    int camera_zero = 4;
    int sulmo_camera_min_sequence = -2000;
    std::string blit_material_path = "comm:documents/material/imageblit.material";
    std::string model_simple_material_path = "comm:documents/material/nl_simple.material";
    // Format texts: %d the mesh's largest bone count, %s "_t" for a transparent material or nothing.
    std::string model_dual_material_path = "comm:documents/material/nl_skeleton%dbdual%s.material";
    std::string model_matrix_material_path = "comm:documents/material/nl_skeleton%dbmatrix%s.material";
    std::string model_pbr_dual_material_path = "comm:documents/material/pbr_skeleton%dbdual%s.material";
    std::string model_pbr_matrix_material_path = "comm:documents/material/pbr_skeleton%dbmatrix%s.material";
    std::string model_pbr_material_path = "comm:documents/material/pbr.material";
    std::string model_reflection_path = "comm:documents/material/nl_reflection.material";
    std::string compress_root_key = "compress_root";
    std::string ext_key = "compress_ext";
    std::string split_key = "compress_split";
    std::string rgb_fix_key = "compress_rgb_fix";
    std::string alpha_fix_key = "compress_alpha_fix";
    std::string rgb_fix = "_rgb";
    std::string alpha_fix = "_alpha";
    std::string ktx_dir = "/android/";
    std::string ktx_ext = ".ktx";
    std::string pvrtc_dir = "/ios/";
    std::string pvrtc_ext = ".pvr";
    std::string jpg_dir = "/windows/";
    std::string jpg_ext = ".jpg";
    std::string png_dir = "/lowresolution/";
    std::string png_ext = ".png";
    std::string image_size_key = "original_image_size";
    std::string skybox_left = "comm:documents/skybox/left.jpg";
    std::string skybox_right = "comm:documents/skybox/right.jpg";
    std::string skybox_top = "comm:documents/skybox/top.jpg";
    std::string skybox_bottom = "comm:documents/skybox/bottom.jpg";
    std::string skybox_front = "comm:documents/skybox/front.jpg";
    std::string skybox_back = "comm:documents/skybox/back.jpg";
};

// The one table, built on first use.
const Defiend& defiend();

// A skinned-model material path: the format text with the bone count and the suffix filled in.
std::string skinnedMaterialPath(const std::string& format, int boneCount, bool transparent);

}  // namespace zarvoroot
