// The JPEG and PNG decoders of the pictures: each stream becomes a bare
// 24-bit bitmap that GetPicture turns into a Dib.

#include "Pictures.h"

#include "folio/SdfRecords.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <vector>

namespace folio {

namespace {

constexpr int kMaxSide = sdf::kMaxPictureSide;

// Writes the 40-byte information header that GetPicture parses. The buffer must already be zeroed
// and hold at least 40 bytes: the fields not set here, compression among them, have to stay zero
// or GetPicture refuses the bitmap.
void putHeader(std::vector<std::uint8_t>& bytes, int width, int height)
{
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            bytes[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    put32(0, 40);
    put32(4, static_cast<std::uint32_t>(width));
    put32(8, static_cast<std::uint32_t>(-height)); // rows top first, as the decoders give them
    bytes[12] = 1;
    bytes[14] = 24;
}

// The manager must stay the first member, since jpegFailed casts libjpeg's pointer to it back to
// the whole struct to reach the jump buffer.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that this handler never returns, and its default one ends the process. The jump
// lands in decodeJpeg, which then reports false.
void jpegFailed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Drops warnings and trace messages, so a stream that raises only warnings still decodes.
void jpegQuiet(j_common_ptr, int) {}

// Everything the decoder touches lives here, behind a pointer that does not
// change between the jump's setting and a jump back.
struct JpegJob {
    jpeg_decompress_struct info{};
    JpegError error{};
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> rgb;
    std::size_t stride = 0;
    // Tells GetJPEG whether there is a decompressor to destroy, including after a jump out of the
    // middle of decoding.
    bool created = false;
};

bool decodeJpeg(JpegJob* job, std::span<const std::uint8_t> data)
{
    // jpeg_std_error fills in the whole manager, so the two handlers are replaced after it. Both
    // they and the jump must be ready before the decompressor is created, as creating it can
    // already fail.
    job->info.err = jpeg_std_error(&job->error.manager);
    job->error.manager.error_exit = jpegFailed;
    job->error.manager.emit_message = jpegQuiet;
    if (setjmp(job->error.jump))
        return false;
    jpeg_create_decompress(&job->info);
    job->created = true;
    jpeg_mem_src(&job->info, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&job->info, TRUE) != JPEG_HEADER_OK)
        return false;
    // Before the decoder sets aside room for the picture that the header claims.
    if (job->info.image_width > JDIMENSION{kMaxSide} || job->info.image_height > JDIMENSION{kMaxSide})
        return false;
    // Must stand between jpeg_read_header, which sets a default colour space, and
    // jpeg_start_decompress, which fixes it. The row loop depends on three bytes a pixel.
    job->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&job->info);
    const int width = static_cast<int>(job->info.output_width);
    const int height = static_cast<int>(job->info.output_height);
    if (width <= 0 || height <= 0 || job->info.output_components != 3)
        return false;
    job->stride = static_cast<std::size_t>(Dib::strideFor(width, 24));
    job->bytes.assign(40 + job->stride * static_cast<std::size_t>(height), 0);
    putHeader(job->bytes, width, height);
    job->rgb.assign(static_cast<std::size_t>(width) * 3, 0);
    while (job->info.output_scanline < job->info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const auto y = job->info.output_scanline;
        JSAMPROW row = job->rgb.data();
        jpeg_read_scanlines(&job->info, &row, 1);
        std::uint8_t* out = job->bytes.data() + 40 + job->stride * y;
        for (int x = 0; x < width; ++x) {
            // Swaps red and blue, as the bitmap stores blue first: pixel 1 fills out[3], out[4],
            // out[5] from rgb[5], rgb[4], rgb[3].
            out[3 * x] = job->rgb[3 * x + 2];
            out[3 * x + 1] = job->rgb[3 * x + 1];
            out[3 * x + 2] = job->rgb[3 * x];
        }
    }
    jpeg_finish_decompress(&job->info);
    return true;
}

} // namespace

DibHandle GetJPEG(std::span<const std::uint8_t> data)
{
    auto job = std::make_unique<JpegJob>();
    // Success and failure both come back here, so the decompressor is destroyed in one place
    // before the finished bitmap goes to GetPicture.
    const bool decoded = decodeJpeg(job.get(), data);
    if (job->created)
        jpeg_destroy_decompress(&job->info);
    return decoded ? GetPicture(job->bytes, false) : nullptr;
}

DibHandle GetPNG(std::span<const std::uint8_t> data)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
        return nullptr;
    image.format = PNG_FORMAT_BGR;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    // Checked before the pixel buffer is allocated. A width too large for an int turns negative in
    // the cast and is caught too. Leaving between the begin and finish calls requires freeing the
    // image.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        png_image_free(&image);
        return nullptr;
    }
    const std::size_t stride = static_cast<std::size_t>(Dib::strideFor(width, 24));
    std::vector<std::uint8_t> bytes(40 + stride * static_cast<std::size_t>(height), 0);
    putHeader(bytes, width, height);
    // Transparent pixels are set on white, as the page shows through them.
    png_color white{255, 255, 255};
    // A positive stride makes libpng write the top row first, which matches the negative height
    // that putHeader stores.
    if (!png_image_finish_read(&image, &white, bytes.data() + 40, static_cast<png_int_32>(stride), nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return GetPicture(bytes, false);
}

} // namespace folio
