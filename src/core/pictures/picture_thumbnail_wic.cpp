#include "core/pictures/picture_thumbnail.h"

#include <windows.h>
#include <objidl.h>
#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <utility>

#include "core/pictures/exif_orientation.h"
#include "core/platform/file.h"
#include "core/platform/platform.h"
#include "core/platform/windows_com.h"

namespace {

using platform::Com;
using platform::ComUse;

// Thrown when a call fails: the picture gets no thumbnail.
struct Failed {};

void check(HRESULT result)
{
    if (FAILED(result))
        throw Failed{};
}

// The kinds of picture taken; WIC may read more (TIFF, BMP, RAW, …), which are not offered.
bool is_picture_container(const GUID& container)
{
    return container == GUID_ContainerFormatJpeg || container == GUID_ContainerFormatPng ||
           container == GUID_ContainerFormatWebp || container == GUID_ContainerFormatGif ||
           container == GUID_ContainerFormatHeif;
}

// The orientation (1..8) the picture's metadata gives, 1 when it gives none.
unsigned orientation_of(IWICBitmapFrameDecode* frame, const GUID& container)
{
    // HEIF keeps its turn in the container (the codec hands over the pixels as stored), with
    // EXIF as a fallback; the others keep it in EXIF, found at a different place per format.
    static constexpr const wchar_t* jpeg[] = {L"/app1/ifd/{ushort=274}"};
    static constexpr const wchar_t* heif[] = {L"/heifProps/{ushort=1}", L"/ifd/{ushort=274}"};
    static constexpr const wchar_t* other[] = {L"/ifd/{ushort=274}", L"System.Photo.Orientation"};
    std::span<const wchar_t* const> names = other;
    if (container == GUID_ContainerFormatJpeg)
        names = jpeg;
    else if (container == GUID_ContainerFormatHeif)
        names = heif;
    Com<IWICMetadataQueryReader> reader;
    if (FAILED(frame->GetMetadataQueryReader(reader.put())))
        return 1;
    for (const wchar_t* name : names) {
        PROPVARIANT value;
        PropVariantInit(&value);
        unsigned found = 0;
        if (SUCCEEDED(reader->GetMetadataByName(name, &value)) && value.vt == VT_UI2 && value.uiVal >= 1 &&
            value.uiVal <= 8)
            found = value.uiVal;
        PropVariantClear(&value);
        if (found != 0)
            return found;
    }
    return 1;
}

// The size with at most `side` on the longer side and the same aspect ratio; never larger.
std::pair<UINT, UINT> fitted_size(UINT width, UINT height, unsigned side)
{
    const std::uint64_t longer = std::max(width, height);
    const std::uint64_t target = std::max(side, 1u);
    if (longer <= target)
        return {width, height};
    const auto shrink = [&](UINT length) {
        return static_cast<UINT>(std::max<std::uint64_t>((length * target + longer / 2) / longer, 1));
    };
    return {shrink(width), shrink(height)};
}

bool is_indexed(const WICPixelFormatGUID& format)
{
    return format == GUID_WICPixelFormat1bppIndexed || format == GUID_WICPixelFormat2bppIndexed ||
           format == GUID_WICPixelFormat4bppIndexed || format == GUID_WICPixelFormat8bppIndexed;
}

// `source` as a JPEG of quality 0.8, without metadata.
std::string encode_jpeg(IWICImagingFactory* factory, IWICBitmapSource* source)
{
    Com<IStream> stream;
    check(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()));
    Com<IWICBitmapEncoder> encoder;
    check(factory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, encoder.put()));
    check(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache));
    Com<IWICBitmapFrameEncode> frame;
    Com<IPropertyBag2> options;
    check(encoder->CreateNewFrame(frame.put(), options.put()));
    PROPBAG2 quality_name{};
    quality_name.dwType = PROPBAG2_TYPE_DATA;
    quality_name.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
    VARIANT quality{};
    quality.vt = VT_R4;
    quality.fltVal = 0.8f;
    check(options->Write(1, &quality_name, &quality));
    check(frame->Initialize(options.get()));
    UINT width = 0;
    UINT height = 0;
    check(source->GetSize(&width, &height));
    check(frame->SetSize(width, height));
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    check(frame->SetPixelFormat(&format));
    check(frame->WriteSource(source, nullptr));
    check(frame->Commit());
    check(encoder->Commit());

    // The stream's own size: the memory under it may be rounded up.
    STATSTG info{};
    check(stream->Stat(&info, STATFLAG_NONAME));
    HGLOBAL memory = nullptr;
    check(GetHGlobalFromStream(stream.get(), &memory));
    std::string jpeg(static_cast<std::size_t>(info.cbSize.QuadPart), '\0');
    const void* bytes = GlobalLock(memory);
    if (bytes == nullptr)
        throw Failed{};
    std::memcpy(jpeg.data(), bytes, jpeg.size());
    GlobalUnlock(memory);
    return jpeg;
}

std::string thumbnail_of(const std::filesystem::path& path, const ThumbnailLimits& limits)
{
    // From an open file, never from a name; the file outlives every WIC object that reads it.
    platform::File file = platform::File::open_read(path);
    Com<IWICImagingFactory> factory;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                           reinterpret_cast<void**>(factory.put())));
    Com<IWICBitmapDecoder> decoder;
    check(factory->CreateDecoderFromFileHandle(static_cast<ULONG_PTR>(file.native_handle()), nullptr,
                                               WICDecodeMetadataCacheOnDemand, decoder.put()));
    GUID container{};
    check(decoder->GetContainerFormat(&container));
    if (!is_picture_container(container))
        throw Failed{};
    Com<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, frame.put()));

    // The header alone first, so that a picture too large is never decoded.
    UINT width = 0;
    UINT height = 0;
    check(frame->GetSize(&width, &height));
    const std::uint64_t pixels = std::uint64_t{width} * height;
    if (pixels == 0 || pixels > limits.max_pixels)
        throw Failed{};
    // A JPEG's orientation is read from its own bytes: Wine's WIC, where the tests run, finds
    // none through the metadata reader.
    unsigned orientation = 1;
    if (container == GUID_ContainerFormatJpeg) {
        std::string head(64 * 1024, '\0');
        head.resize(file.read_at(0, head.data(), head.size()));
        orientation = jpeg_exif_orientation(head);
    } else {
        orientation = orientation_of(frame.get(), container);
    }

    // Shrinking straight from the frame lets a codec that can (JPEG) decode at a smaller size;
    // a palette is turned into colours first, so that colours are blended, not palette indices.
    WICPixelFormatGUID stored_format{};
    check(frame->GetPixelFormat(&stored_format));
    IWICBitmapSource* source = frame.get();
    Com<IWICFormatConverter> expanded;
    if (is_indexed(stored_format)) {
        check(factory->CreateFormatConverter(expanded.put()));
        check(expanded->Initialize(source, GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom));
        source = expanded.get();
    }
    auto [small_width, small_height] = fitted_size(width, height, limits.long_side);
    Com<IWICBitmapScaler> scaler;
    check(factory->CreateBitmapScaler(scaler.put()));
    check(scaler->Initialize(source, small_width, small_height, WICBitmapInterpolationModeFant));
    Com<IWICFormatConverter> converter;
    check(factory->CreateFormatConverter(converter.put()));
    check(converter->Initialize(scaler.get(), GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                WICBitmapPaletteTypeCustom));

    // The small picture is turned upright here, in memory: one meaning of each orientation on
    // every platform, whatever a system's flip-rotator makes of combined turns.
    std::string bgr(std::size_t{small_width} * small_height * 3, '\0');
    check(converter->CopyPixels(nullptr, small_width * 3, static_cast<UINT>(bgr.size()),
                                reinterpret_cast<BYTE*>(bgr.data())));
    turn_upright(bgr, small_width, small_height, orientation);
    Com<IWICBitmap> upright;
    check(factory->CreateBitmapFromMemory(small_width, small_height, GUID_WICPixelFormat24bppBGR, small_width * 3,
                                          static_cast<UINT>(bgr.size()), reinterpret_cast<BYTE*>(bgr.data()),
                                          upright.put()));
    return encode_jpeg(factory.get(), upright.get());
}

}  // namespace

std::optional<std::string> make_thumbnail(const std::filesystem::path& path, const ThumbnailLimits& limits)
{
    const auto started = std::chrono::steady_clock::now();
    std::optional<std::string> made;
    try {
        const ComUse com;
        if (!com.usable())
            return std::nullopt;
        made = thumbnail_of(path, limits);
    } catch (...) {
        return std::nullopt;
    }
    // WIC cannot be stopped while it decodes; a picture that took too long is still refused.
    if (std::chrono::steady_clock::now() - started > limits.max_time)
        return std::nullopt;
    return made;
}

std::optional<ThumbnailPixels> thumbnail_pixels(std::string_view jpeg)
{
    try {
        const ComUse com;
        if (!com.usable())
            return std::nullopt;
        Com<IWICImagingFactory> factory;
        check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                               reinterpret_cast<void**>(factory.put())));
        Com<IWICStream> stream;
        check(factory->CreateStream(stream.put()));
        check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(jpeg.data())),
                                           static_cast<DWORD>(jpeg.size())));
        Com<IWICBitmapDecoder> decoder;
        check(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put()));
        Com<IWICBitmapFrameDecode> frame;
        check(decoder->GetFrame(0, frame.put()));
        Com<IWICFormatConverter> converter;
        check(factory->CreateFormatConverter(converter.put()));
        check(converter->Initialize(frame.get(), GUID_WICPixelFormat24bppRGB, WICBitmapDitherTypeNone, nullptr, 0.0,
                                    WICBitmapPaletteTypeCustom));
        ThumbnailPixels pixels;
        check(converter->GetSize(&pixels.width, &pixels.height));
        const UINT stride = pixels.width * 3;
        pixels.rgb.resize(static_cast<std::size_t>(stride) * pixels.height);
        check(converter->CopyPixels(nullptr, stride, static_cast<UINT>(pixels.rgb.size()),
                                    reinterpret_cast<BYTE*>(pixels.rgb.data())));
        return pixels;
    } catch (...) {
        return std::nullopt;
    }
}
