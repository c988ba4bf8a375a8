/*
 * Turns PNG and JPEG bytes into bottom-up RGBA pixels and back. Decode picks the codec from the
 * leading bytes, and both decoders check the header's size before they allocate pixels; the
 * encoders check size and pixel count first. Library failures become error texts: libpng returns a
 * status, while libjpeg calls back into handlers that longjmp to the setjmp in RunJpegDecode or
 * RunJpegEncode. The JPEG work is therefore split in two, with an outer function owning a heap job
 * and an inner one running the library on it.
 */
#include "platform/render/ImageCodec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace eng {
namespace {

static_assert(sizeof(Color32) == 4, "pixels are handed to the codecs as packed RGBA bytes");

// Progressive JPEGs can hold thousands of tiny scans that cost a great deal of time to decode;
// real pictures use a handful.
constexpr int kMaxJpegScans = 200;

// Callers may pass null when they don't want the reason.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool SizeAllowed(int64_t w, int64_t h, std::string* error) {
    if (w <= 0 || h <= 0) {
        SetError(error, "the picture has no pixels");
        return false;
    }
    // The 64-bit product can't overflow once both sides have passed. Both limits matter: 8192 x
    // 2048 is exactly kMaxPixels and passes, while 8192 x 8192 passes the side limit but has too
    // many pixels.
    if (w > ImageCodec::kMaxSide || h > ImageCodec::kMaxSide || w * h > ImageCodec::kMaxPixels) {
        SetError(error, "the picture is too large (" + std::to_string(w) + " x " + std::to_string(h) + ")");
        return false;
    }
    return true;
}

// ---- PNG (libpng's simplified interface keeps its own error recovery) ----

std::optional<DecodedImage> DecodePng(std::span<const uint8_t> bytes, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    // Reads only the header, so the size is known before any pixels are decoded.
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        SetError(error, std::string("PNG: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    // Must precede the resize below, or a tiny file claiming a huge size could force a huge
    // allocation.
    if (!SizeAllowed(png.width, png.height, error)) {
        png_image_free(&png);
        return std::nullopt;
    }
    DecodedImage out;
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    // Read before the next line replaces the file's format with the requested one.
    out.hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    // A negative stride makes libpng write the bottom row first, the texture's order.
    auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
    // On success this call also releases libpng's state, so only the early exits need
    // png_image_free.
    if (!png_image_finish_read(&png, nullptr, out.pixels.data(), -stride, nullptr)) {
        SetError(error, std::string("PNG: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return out;
}

// ---- JPEG (libjpeg reports errors by calling back; we leave through longjmp) ----

struct JpegError {
    // Must stay the first member: the handlers cast the jpeg_error_mgr pointer back to JpegError.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Jumps back to the setjmp of the running job. The message must already be filled in, since the
// code there reads it.
[[noreturn]] void JpegAbort(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

[[noreturn]] void OnJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    JpegAbort(cinfo);
}

// Warnings are not fatal to libjpeg, but a cut-off file is: it would decode as a grey picture.
void OnJpegMessage(j_common_ptr cinfo, int level) {
    // Levels from 0 up are trace messages; warnings come as -1.
    if (level >= 0) return;
    if (cinfo->err->msg_code == JWRN_JPEG_EOF) OnJpegError(cinfo);
    cinfo->err->num_warnings++;
}

// Called by libjpeg as it works. For a progressive file, jpeg_start_decompress reads the scans
// ahead, so the limit can stop the work there, before the pixels are allocated.
void OnJpegProgress(j_common_ptr cinfo) {
    // Makes the downcast below valid, as a compressor shares the same common struct.
    if (!cinfo->is_decompressor) return;
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) {
        auto* err = reinterpret_cast<JpegError*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "too many scans");
        JpegAbort(cinfo);
    }
}

void InstallErrorHandlers(JpegError& err) {
    // Fills in the whole table with defaults, so our two handlers must be set after it.
    jpeg_std_error(&err.pub);
    err.pub.error_exit = OnJpegError;
    err.pub.emit_message = OnJpegMessage;
    err.message[0] = 0;
}

// Everything that must stay valid across the longjmp lives here, outside the function that
// calls setjmp, so none of it is an automatic variable changed after setjmp.
struct JpegDecodeJob {
    jpeg_decompress_struct cinfo;
    JpegError err;
    jpeg_progress_mgr progress;
    DecodedImage image;
    std::string error;
};

// Runs the whole decode on a job prepared by DecodeJpeg. Each path out destroys the libjpeg
// object, and false means job->error holds the reason.
bool RunJpegDecode(JpegDecodeJob* job, const uint8_t* data, size_t size) {
    job->cinfo.err = &job->err.pub;
    // Returns 0 when first called and 1 after a longjmp. It has to come before
    // jpeg_create_decompress, which can itself fail; the zeroed cinfo lets the destroy call work
    // even then.
    if (setjmp(job->err.jump)) {
        job->error = std::string("JPEG: ") + job->err.message;
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    jpeg_create_decompress(&job->cinfo);
    // Set after creation, because creating the object clears its fields except for a few such as
    // err.
    job->progress.progress_monitor = OnJpegProgress;
    job->cinfo.progress = &job->progress;
    // Refers to the caller's bytes without copying them, so they must outlive the decode.
    jpeg_mem_src(&job->cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&job->cinfo, TRUE);
    if (!SizeAllowed(job->cinfo.image_width, job->cinfo.image_height, &job->error)) {
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    // libjpeg has no conversion from these to RGB, so the case gets its own message before an RGBA
    // output is requested.
    if (job->cinfo.jpeg_color_space == JCS_CMYK || job->cinfo.jpeg_color_space == JCS_YCCK) {
        job->error = "JPEG: CMYK pictures are not supported";
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    // A libjpeg-turbo extension that writes four bytes per pixel with opaque alpha, matching
    // Color32. hasAlpha stays false.
    job->cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&job->cinfo);
    // The output size is final only after jpeg_start_decompress.
    const int w = static_cast<int>(job->cinfo.output_width), h = static_cast<int>(job->cinfo.output_height);
    job->image.width = w;
    job->image.height = h;
    job->image.pixels.assign(static_cast<size_t>(w) * h, Color32{});
    while (job->cinfo.output_scanline < job->cinfo.output_height) {
        // The file's first row is the picture's top: it goes last in our bottom-up order.
        size_t row = static_cast<size_t>(h - 1 - static_cast<int>(job->cinfo.output_scanline));
        // Rows decode straight into the image. With h = 3, scanlines 0, 1 and 2 go to rows 2, 1
        // and 0.
        JSAMPROW dest = reinterpret_cast<JSAMPROW>(&job->image.pixels[row * w]);
        // Advances output_scanline, which ends the loop.
        jpeg_read_scanlines(&job->cinfo, &dest, 1);
    }
    jpeg_finish_decompress(&job->cinfo);
    jpeg_destroy_decompress(&job->cinfo);
    return true;
}

std::optional<DecodedImage> DecodeJpeg(std::span<const uint8_t> bytes, std::string* error) {
    auto job = std::make_unique<JpegDecodeJob>();
    // Zeroed before use so that cleanup after an early failure finds null pointers.
    std::memset(&job->cinfo, 0, sizeof job->cinfo);
    std::memset(&job->progress, 0, sizeof job->progress);
    InstallErrorHandlers(job->err);
    if (!RunJpegDecode(job.get(), bytes.data(), bytes.size())) {
        SetError(error, job->error);
        return std::nullopt;
    }
    return std::move(job->image);
}

struct JpegEncodeJob {
    jpeg_compress_struct cinfo;
    JpegError err;
    // Allocated by libjpeg; EncodeJpeg frees it after copying the bytes.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
};

// Mirrors RunJpegDecode: on false the reason is left in err.message, and the output buffer stays
// with the job.
bool RunJpegEncode(JpegEncodeJob* job, const DecodedImage* image, int quality) {
    job->cinfo.err = &job->err.pub;
    if (setjmp(job->err.jump)) {
        jpeg_destroy_compress(&job->cinfo);
        return false;
    }
    jpeg_create_compress(&job->cinfo);
    // With a null out, libjpeg allocates the buffer and enlarges it as needed.
    jpeg_mem_dest(&job->cinfo, &job->out, &job->outSize);
    job->cinfo.image_width = static_cast<JDIMENSION>(image->width);
    job->cinfo.image_height = static_cast<JDIMENSION>(image->height);
    job->cinfo.input_components = 4;
    job->cinfo.in_color_space = JCS_EXT_RGBA;
    // Needs the input colour space set above, and must come before the quality, which it would
    // otherwise reset.
    jpeg_set_defaults(&job->cinfo);
    jpeg_set_quality(&job->cinfo, quality, TRUE);
    jpeg_start_compress(&job->cinfo, TRUE);
    const int w = image->width, h = image->height;
    while (job->cinfo.next_scanline < job->cinfo.image_height) {
        // Flips back to the file's top-first order: the first scanline written is row h - 1.
        size_t row = static_cast<size_t>(h - 1 - static_cast<int>(job->cinfo.next_scanline));
        // libjpeg only reads the row, whatever its pointer type says.
        auto* src = const_cast<Color32*>(&image->pixels[row * w]);
        JSAMPROW rowPtr = reinterpret_cast<JSAMPROW>(src);
        jpeg_write_scanlines(&job->cinfo, &rowPtr, 1);
    }
    // Writes out the remaining bytes and sets out and outSize to their final values.
    jpeg_finish_compress(&job->cinfo);
    jpeg_destroy_compress(&job->cinfo);
    return true;
}

bool EncodableImage(const DecodedImage& image, std::string* error) {
    if (!SizeAllowed(image.width, image.height, error)) return false;
    // The encoders index pixels by width and height, so a shorter vector would be read past its
    // end. SizeAllowed has already ruled out negative sizes.
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        SetError(error, "the pixel count does not match the size");
        return false;
    }
    return true;
}

}  // namespace

// Looks at the signature alone, checking the length first so short input isn't read past its end.
// A match doesn't mean the rest is valid.
ImageCodec::Kind ImageCodec::Sniff(std::span<const uint8_t> b) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) return Kind::Png;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Kind::Jpeg;
    return Kind::Unknown;
}

std::optional<DecodedImage> ImageCodec::Decode(std::span<const uint8_t> bytes, std::string* error) {
    switch (Sniff(bytes)) {
        case Kind::Png: return DecodePng(bytes, error);
        case Kind::Jpeg: return DecodeJpeg(bytes, error);
        case Kind::Unknown: break;
    }
    SetError(error, bytes.empty() ? "no data" : "not a PNG or JPEG picture");
    return std::nullopt;
}

std::vector<uint8_t> ImageCodec::EncodePng(const DecodedImage& image, std::string* error) {
    if (!EncodableImage(image, error)) return {};
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The bound is computed from the width, height and format, so those must be set first.
    std::vector<uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(png));
    // Passes the buffer's capacity in and receives the bytes written, to which the vector is then
    // trimmed.
    png_alloc_size_t size = out.size();
    auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
    // The negative stride starts from the last row in memory, the picture's top.
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), -stride, nullptr)) {
        SetError(error, std::string("PNG: ") + png.message);
        png_image_free(&png);
        return {};
    }
    png_image_free(&png);
    out.resize(size);
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const DecodedImage& image, int quality, std::string* error) {
    if (!EncodableImage(image, error)) return {};
    auto job = std::make_unique<JpegEncodeJob>();
    std::memset(&job->cinfo, 0, sizeof job->cinfo);
    InstallErrorHandlers(job->err);
    // A quality of 0 becomes 1 and 250 becomes 100.
    bool ok = RunJpegEncode(job.get(), &image, std::clamp(quality, 1, 100));
    std::vector<uint8_t> out;
    if (ok)
        out.assign(job->out, job->out + job->outSize);
    else
        SetError(error, std::string("JPEG: ") + job->err.message);
    // libjpeg gets this buffer from malloc, so it goes back through free.
    std::free(job->out);
    return out;
}

}  // namespace eng
