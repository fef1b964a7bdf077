/*
 * Converts between JPEG bytes and rasters with libjpeg, one scanline at a time. `decodeJpeg` and
 * `encodeJpeg` create the objects that own all memory, then call `decompress` or `compress`, which
 * run the library in its required order. A fatal library error jumps back to the `setjmp` at the
 * top of those two, which then return false. The owners' destructors release the codec on success
 * and failure alike.
 */
#include "base/image_files/jpeg.h"

#include "base/core/limits.h"

#include <csetjmp>
#include <cstdio>

// These need the declarations of <cstdio>, and the first before the second.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace vandrel {
namespace {

/// Leads the library's fatal errors back to `setjmp(escape)`. The jump skips destructors, so the functions
/// that call `setjmp` own nothing: what they work on belongs to their callers.
struct errorTrapDef : jpeg_error_mgr {
    // `jpeg_std_error` fills in every handler, so it has to run before the two below are replaced.
    errorTrapDef() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) {
            std::longjmp(static_cast<errorTrapDef*>(codec->err)->escape, 1);
        };
        // Warnings and trace messages are dropped, with one exception. The library only warns when
        // the data ends early and would fill the rest of the picture with made-up content, so that
        // warning is raised to a fatal error.
        emit_message = [](j_common_ptr codec, int /*level*/) {
            if (codec->err->msg_code == JWRN_JPEG_EOF) {
                codec->err->error_exit(codec);
            }
        };
    }

    std::jmp_buf escape{};
};

// `codec` points to `trap` in the same object, so a decoder must stay where it was made. The rest
// of `codec` starts as zero, which lets the destructor run even if creation failed.
struct decoderDef {
    ~decoderDef() { jpeg_destroy_decompress(&codec); }

    errorTrapDef trap;
    jpeg_decompress_struct codec = {.err = &trap};
    std::vector<JSAMPLE> line;
    rasterPtr raster;
};

struct encoderDef {
    ~encoderDef() { jpeg_destroy_compress(&codec); }

    errorTrapDef trap;
    jpeg_compress_struct codec = {.err = &trap};
    std::vector<JSAMPLE> line;
};

/// Hands the library's output to a `byteWriter`, a buffer at a time.
struct destinationDef : jpeg_destination_mgr {
    explicit destinationDef(byteWriter& target) : jpeg_destination_mgr(), out(target) {
        init_destination = [](j_compress_ptr codec) { of(codec).handOver(0); };
        // Only the used part of the last buffer goes out: with 4000 bytes still free, 4096 - 4000
        // = 96 are handed over.
        term_destination = [](j_compress_ptr codec) {
            of(codec).handOver(bufferSize - codec->dest->free_in_buffer);
        };
        // The library calls this with the buffer full, so all of it is taken without looking at
        // `free_in_buffer`. Returning FALSE would suspend the compression.
        empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            of(codec).handOver(bufferSize);
            return TRUE;
        };
    }

    static destinationDef& of(j_compress_ptr codec) { return *static_cast<destinationDef*>(codec->dest); }

    void handOver(std::size_t count) {
        out.bytes(std::span(buffer).first(count));
        next_output_byte = buffer.data();
        free_in_buffer = bufferSize;
    }

    static constexpr std::size_t bufferSize = 4096;
    byteWriter& out;
    std::array<JOCTET, bufferSize> buffer{};
};

void readScanlines(decoderDef& decoder) {
    const int components = decoder.codec.output_components;
    decoder.line.resize(decoder.codec.output_width * components);
    for (int y = 0; y < decoder.raster->height; ++y) {
        JSAMPROW sample = decoder.line.data();
        jpeg_read_scanlines(&decoder.codec, &sample, 1);
        for (rgbValue& pixel : decoder.raster->row(y)) {
            // Serves both layouts without a branch. Three components give samples 0, 1 and 2; for
            // grey, 1 / 2 and 1 - 1 are both 0, so the one sample fills all channels.
            pixel = packRgb(sample[0], sample[components / 2], sample[components - 1]);
            sample += components;
        }
    }
}

bool decompress(decoderDef& decoder, byteSpan bytes) {
    // Has to precede every library call, since an error may come from any of them. After a jump
    // control returns here with a nonzero value.
    if (setjmp(decoder.trap.escape) != 0) {
        return false;
    }
    jpeg_decompress_struct& codec = decoder.codec;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, bytes.data(), bytes.size());
    jpeg_read_header(&codec, TRUE);
    // Checked between header and decompression, before the size is cast to `int` and a raster is
    // allocated. Four-component pictures are turned away because `readScanlines` handles one or
    // three.
    if ((codec.num_components != 1 && codec.num_components != 3) ||
        !imageSizeFits(codec.image_width, codec.image_height)) {
        return false;
    }
    jpeg_start_decompress(&codec);
    decoder.raster = newRaster(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    readScanlines(decoder);
    jpeg_finish_decompress(&codec);
    return true;
}

void writeScanlines(encoderDef& encoder, const rasterDef& raster) {
    for (int y = 0; y < raster.height; ++y) {
        encoder.line.clear();
        for (const rgbValue pixel : raster.row(y)) {
            for (const int channel : {redOf(pixel), greenOf(pixel), blueOf(pixel)}) {
                encoder.line.push_back(channel);
            }
        }
        JSAMPROW samples = encoder.line.data();
        jpeg_write_scanlines(&encoder.codec, &samples, 1);
    }
}

bool compress(encoderDef& encoder, const rasterDef& raster, destinationDef& destination) {
    if (setjmp(encoder.trap.escape) != 0) {
        return false;
    }
    jpeg_compress_struct& codec = encoder.codec;
    jpeg_create_compress(&codec);
    // The destination belongs to the caller, so it outlives a jump out of this function.
    codec.dest = &destination;
    codec.image_width = raster.width;
    codec.image_height = raster.height;
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    // The defaults depend on `in_color_space`, so that must be set first.
    jpeg_set_defaults(&codec);
    jpeg_start_compress(&codec, TRUE);
    writeScanlines(encoder, raster);
    jpeg_finish_compress(&codec);
    return true;
}

} // namespace

rasterPtr decodeJpeg(byteSpan bytes) {
    decoderDef decoder;
    return decompress(decoder, bytes) ? std::move(decoder.raster) : nullptr;
}

void encodeJpeg(byteWriter& out, const rasterDef& raster) {
    // Bytes already handed over stay in `out` after an error, hence the failure mark below.
    destinationDef destination(out);
    encoderDef encoder;
    if (!compress(encoder, raster, destination)) {
        out.fail();
    }
}

} // namespace vandrel
