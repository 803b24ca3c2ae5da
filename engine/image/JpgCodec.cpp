/*
 * Decodes and encodes JPG data in memory, turning libjpeg's jump-style errors into CodecResult.
 * Decode and Encode each prepare a job and a JpegErrors, then call RunDecode or RunEncode, which
 * own the libjpeg object and the setjmp point. On a fatal error OnJpegError saves the message and
 * jumps back there, and the object is destroyed. The job and the errors live in the outer
 * function, so they are still valid after a jump.
 */
#include "engine/image/JpgCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace engine {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to the setjmp of the call that started the work.
struct JpegErrors {
    // Has to stay the first member: libjpeg keeps a pointer to it, and the handlers cast that
    // pointer back to JpegErrors.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    // The text is copied into JpegErrors because the libjpeg object is destroyed right after the
    // jump.
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// libjpeg passes a negative level for warnings. When data runs out it warns and carries on with a
// made-up end marker, so without this flag a short file would decode as a success.
void OnJpegMessage(j_common_ptr info, int level) {
    // Warnings only; the one that matters is running out of data.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<JpegErrors*>(info->err)->truncated = true;
}

void InitErrors(JpegErrors& errors) {
    // Fills in all the default handlers, so the two replacements have to follow it. The default
    // error_exit would end the process.
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.emit_message = OnJpegMessage;
    errors.message[0] = '\0';
    errors.truncated = false;
}

// Failed means libjpeg raised a fatal error and left its text in JpegErrors; DecodeError words the
// other failures itself.
enum class Outcome { Ok, Failed, TooLarge, Cmyk, Truncated };

struct DecodeJob {
    // Points into the caller's bytes without copying them, so they have to stay alive until
    // RunDecode returns.
    const unsigned char* data;
    size_t size;
    DecodeLimits limits;
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// The C++ work stays out of the functions that call setjmp, so nothing a
// jump back could clobber lives there.
[[gnu::noinline]] Outcome ReadPixels(jpeg_decompress_struct& info, DecodeJob& job) {
    jpeg_read_header(&info, TRUE);
    // The header already gives the size, so an oversized picture is refused before memory for its
    // pixels is allocated.
    if (info.image_width > static_cast<JDIMENSION>(job.limits.maxWidth) ||
        info.image_height > static_cast<JDIMENSION>(job.limits.maxHeight))
        return Outcome::TooLarge;
    // libjpeg does not convert these two to RGB, so the RGBA output requested below could not be
    // produced.
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        return Outcome::Cmyk;
    // Set after the header is read, which chooses a default output format, and before
    // decompression starts, which fixes it. libjpeg-turbo fills the alpha byte with 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    job.width = static_cast<int>(info.output_width);
    job.height = static_cast<int>(info.output_height);
    job.pixels.resize(static_cast<size_t>(job.width) * job.height * 4);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and selects the next
    // row of the buffer.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            job.pixels.data() + static_cast<size_t>(info.output_scanline) * job.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Reads on to the end marker and may still raise the out-of-data warning, so RunDecode looks
    // at `truncated` only afterwards.
    jpeg_finish_decompress(&info);
    return Outcome::Ok;
}

Outcome RunDecode(DecodeJob& job, JpegErrors& errors) {
    jpeg_decompress_struct info;
    info.err = &errors.manager;
    // Returns 0 when called directly and 1 when OnJpegError jumps back. It has to be set before
    // the first libjpeg call that can fail.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return Outcome::Failed;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, job.data, static_cast<unsigned long>(job.size));
    Outcome outcome = ReadPixels(info, job);
    jpeg_destroy_decompress(&info);
    // Running out of data only overrides a success; TooLarge and Cmyk keep their own messages.
    return outcome == Outcome::Ok && errors.truncated ? Outcome::Truncated : outcome;
}

struct EncodeJob {
    const Image* image;
    int quality;
    // Filled by libjpeg; kept here rather than in locals so a jump back
    // still sees them.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

[[gnu::noinline]] void WriteScanlines(jpeg_compress_struct& info, const Image& image) {
    while (info.next_scanline < info.image_height) {
        // The libjpeg signature wants a non-const row, but compression only reads it.
        JSAMPROW row = const_cast<JSAMPROW>(image.Row(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
}

bool RunEncode(EncodeJob& job, JpegErrors& errors) {
    jpeg_compress_struct info;
    info.err = &errors.manager;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With a null buffer libjpeg allocates one itself and enlarges it as needed.
    jpeg_mem_dest(&info, &job.buffer, &job.size);
    info.image_width = static_cast<JDIMENSION>(job.image->width());
    info.image_height = static_cast<JDIMENSION>(job.image->height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Picks its defaults from in_color_space, so that has to be set first. It also sets a default
    // quality, so jpeg_set_quality has to come after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, job.quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    WriteScanlines(info, *job.image);
    // Flushes the last bytes and stores the final buffer address and size in the job.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

std::string DecodeError(Outcome outcome, const DecodeJob& job, const JpegErrors& errors) {
    switch (outcome) {
        case Outcome::TooLarge:
            return "JPG: the picture is larger than " + std::to_string(job.limits.maxWidth) + "x" +
                   std::to_string(job.limits.maxHeight);
        case Outcome::Cmyk:
            return "JPG: CMYK pictures are not supported";
        case Outcome::Truncated:
            return "JPG: the file is cut short";
        default:
            return std::string("JPG: ") + errors.message;
    }
}

}  // namespace

CodecResult<Image> JpgCodec::Decode(std::string_view bytes, const DecodeLimits& limits) {
    if (bytes.empty()) return CodecResult<Image>::Fail("JPG: no data");
    DecodeJob job{
        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), limits, {}, 0, 0};
    JpegErrors errors;
    InitErrors(errors);
    Outcome outcome = RunDecode(job, errors);
    if (outcome != Outcome::Ok) return CodecResult<Image>::Fail(DecodeError(outcome, job, errors));
    auto image = Image::FromRgba(job.width, job.height, std::move(job.pixels));
    if (!image || image->empty()) return CodecResult<Image>::Fail("JPG: empty picture");
    return CodecResult<Image>::Ok(std::move(*image));
}

CodecResult<std::string> JpgCodec::Encode(const Image& image, int quality) {
    if (image.empty()) return CodecResult<std::string>::Fail("JPG: empty picture");
    EncodeJob job{&image, std::clamp(quality, 1, 100), nullptr, 0};
    JpegErrors errors;
    InitErrors(errors);
    bool ok = RunEncode(job, errors);
    std::string out = ok ? std::string(reinterpret_cast<const char*>(job.buffer), job.size) : "";
    // The buffer came from libjpeg's malloc, so it is released with free, once its bytes have been
    // copied into `out`.
    std::free(job.buffer);
    if (!ok) return CodecResult<std::string>::Fail(std::string("JPG: ") + errors.message);
    return CodecResult<std::string>::Ok(std::move(out));
}

}  // namespace engine
