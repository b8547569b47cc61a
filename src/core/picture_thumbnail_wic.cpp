#include "core/picture_thumbnail.h"

#include <windows.h>
#include <objidl.h>
#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "core/platform.h"

namespace {

// Holds a COM interface and releases it.
template <typename T>
class Com {
public:
    Com() = default;
    ~Com()
    {
        if (pointer_)
            pointer_->Release();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    T* operator->() const { return pointer_; }
    T* get() const { return pointer_; }
    T** put() { return &pointer_; }

private:
    T* pointer_ = nullptr;
};

// COM for this thread, for as long as one thumbnail takes: the pool's threads are not ours to
// set up once. A thread that already chose another apartment can still use WIC as it is.
class ComUse {
public:
    ComUse() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~ComUse()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComUse(const ComUse&) = delete;
    ComUse& operator=(const ComUse&) = delete;
    bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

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

// What turns a picture stored with EXIF orientation n upright, at index n - 1. WIC flips before it
// turns clockwise: flip then 270° is the transpose (5), flip then 90° the transverse (7).
constexpr WICBitmapTransformOptions upright_transforms[8] = {
    WICBitmapTransformRotate0,
    WICBitmapTransformFlipHorizontal,
    WICBitmapTransformRotate180,
    WICBitmapTransformFlipVertical,
    static_cast<WICBitmapTransformOptions>(WICBitmapTransformRotate270 | WICBitmapTransformFlipHorizontal),
    WICBitmapTransformRotate90,
    static_cast<WICBitmapTransformOptions>(WICBitmapTransformRotate90 | WICBitmapTransformFlipHorizontal),
    WICBitmapTransformRotate270,
};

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
    const platform::File file = platform::File::open_read(path);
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
    const unsigned orientation = orientation_of(frame.get(), container);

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
    const auto [small_width, small_height] = fitted_size(width, height, limits.long_side);
    Com<IWICBitmapScaler> scaler;
    check(factory->CreateBitmapScaler(scaler.put()));
    check(scaler->Initialize(source, small_width, small_height, WICBitmapInterpolationModeFant));
    Com<IWICFormatConverter> converter;
    check(factory->CreateFormatConverter(converter.put()));
    check(converter->Initialize(scaler.get(), GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                WICBitmapPaletteTypeCustom));

    // Decoded once into memory: a flip-rotator reads across rows and would decode again and again.
    Com<IWICBitmap> cached;
    check(factory->CreateBitmapFromSource(converter.get(), WICBitmapCacheOnLoad, cached.put()));
    Com<IWICBitmapFlipRotator> rotator;
    check(factory->CreateBitmapFlipRotator(rotator.put()));
    check(rotator->Initialize(cached.get(), upright_transforms[orientation - 1]));
    return encode_jpeg(factory.get(), rotator.get());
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
