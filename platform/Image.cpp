#include "platform/Image.h"

#include "platform/BlockShrinker.h"
#include "platform/Canvas.h"
#include "platform/Dib.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/WorkerPool.h"
#include "res/Artwork.h"

#include <wx/image.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace
{
std::atomic<std::int64_t> picturePixelsHeld{0};
std::atomic<std::int64_t> picturePixelBudget{kMaxPicturePixelsHeld};

std::atomic<std::uint64_t> lastBytesId{0};

using KeptRasters = std::unordered_map<std::uint64_t, std::shared_ptr<const CRaster>>;
thread_local std::optional<KeptRasters> printedRasters;

std::int64_t GetPixelsLeft()
{
    return std::max<std::int64_t>(0, picturePixelBudget - picturePixelsHeld);
}

std::int64_t CountPixels(CSize size)
{
    return std::int64_t{size.cx} * size.cy;
}

/// Takes the pixels, already counted among those held, off the count when the raster goes.
std::shared_ptr<const CRaster> MakeHeld(std::unique_ptr<CRaster> raster, std::int64_t count)
{
    return {raster.release(), [count](const CRaster* held) {
                picturePixelsHeld -= count;
                delete held;
            }};
}

/// Counts the pixels among those that the pictures hold for as long as the raster lives.
std::shared_ptr<const CRaster> Hold(std::unique_ptr<CRaster> raster)
{
    if (!raster)
        return nullptr;
    const std::int64_t count = CountPixels(raster->GetSize());
    picturePixelsHeld += count;
    return MakeHeld(std::move(raster), count);
}

/// The same, unless the pixels would be more than the pictures may hold; then null. Several workers decode at once, so
/// the room that one saw at its start may have been taken.
std::shared_ptr<const CRaster> HoldWithinBudget(std::unique_ptr<CRaster> raster)
{
    const std::int64_t count = CountPixels(raster->GetSize());
    std::int64_t held = picturePixelsHeld;
    do
        if (held + count > picturePixelBudget)
            return nullptr;
    while (!picturePixelsHeld.compare_exchange_weak(held, held + count));
    return MakeHeld(std::move(raster), count);
}

/// The thread of the windows, once it has said so.
std::atomic<std::thread::id> backgroundThread;
std::atomic<std::uint64_t> decodesEnded{0};
std::atomic<int> decodesRunning{0};

/// The workers, which end the decoders that still run when the program ends rather than wait for them.
class CDecodeQueue
{
public:
    ~CDecodeQueue()
    {
        m_workers.DropWaiting();
        EndAllDecoders();
    }

    void Run(std::function<void()> work) { m_workers.Run(std::move(work)); }

private:
    CWorkerPool m_workers{CxImage::kDecodesAtOnce};
};

CDecodeQueue& GetDecodeQueue()
{
    static CDecodeQueue queue;
    return queue;
}

std::unique_ptr<CRaster> DecodeRaster(ByteView bytes, int format, std::int64_t pixelLimit = kMaxImagePixels)
{
    if (bytes.empty() || format < 0 || format >= kImageFormatCount)
        return nullptr;
    if (format == kImageJpeg)
    {
        CSize full;
        return DecodeJpegReduced(bytes, {}, full, pixelLimit);
    }
    if (format == kImagePng)
        return DecodePng(bytes, pixelLimit);
    return DecodeInOwnProcess(bytes, format, pixelLimit);
}

std::unique_ptr<CRaster> Flatten(const CRaster& raster, COLORREF background)
{
    return raster.Transformed([background](Pixel pixel) { return Flattened(pixel, background); });
}
} // namespace

/// One picture's bytes, decoded by a worker. The worker does not keep it: when the pictures let it go, the decoder is
/// ended, and one that has not started never starts.
class CxImage::CBackgroundDecode
{
public:
    static std::shared_ptr<CBackgroundDecode> Start(ByteView bytes, int format);

    bool HasEnded() const
    {
        const std::scoped_lock lock(m_pSignal->mutex);
        return m_bEnded;
    }

    /// The pixels, or null; `pixelsWanted` is then the least number of pixels that the picture needs when it was
    /// refused for want of room among the decoded pixels, else 0.
    SharedRaster Wait(std::int64_t& pixelsWanted) const
    {
        std::unique_lock lock(m_pSignal->mutex);
        m_pSignal->ended.wait(lock, [this] { return m_bEnded; });
        pixelsWanted = m_nPixelsWanted;
        return m_pRaster;
    }

private:
    class CWork;

    struct CSignal
    {
        std::mutex mutex;
        std::condition_variable ended;
    };

    /// The pixels that a decode keeps are counted as held for as long as it lives, so the worker lets go of it before
    /// anyone can see it ended: else pictures just let go of would still take room from those decoded next.
    static void End(std::shared_ptr<CBackgroundDecode> decode, SharedRaster raster, std::int64_t pixelsWanted)
    {
        const std::shared_ptr<CSignal> signal = decode->m_pSignal;
        {
            const std::scoped_lock lock(signal->mutex);
            decode->m_pRaster = std::move(raster);
            decode->m_nPixelsWanted = pixelsWanted;
            decode->m_bEnded = true;
            decode.reset();
        }
        signal->ended.notify_all();
    }

    /// Outlives the decode for the worker that ends it.
    const std::shared_ptr<CSignal> m_pSignal = std::make_shared<CSignal>();
    bool m_bEnded = false;
    std::int64_t m_nPixelsWanted = 0;
    SharedRaster m_pRaster;
};

/// What a worker is given. It ends its decode when it goes, also when it goes without having run: the workers drop
/// what has not started when the program ends, and take nothing more then, and a decode that never ended would be
/// waited for for ever.
class CxImage::CBackgroundDecode::CWork
{
public:
    CWork(const std::shared_ptr<CBackgroundDecode>& decode, Bytes bytes, int format)
        : m_pDecode(decode), m_bytes(std::move(bytes)), m_nFormat(format)
    {
    }

    ~CWork()
    {
        if (std::shared_ptr<CBackgroundDecode> decode = m_pDecode.lock())
            End(std::move(decode), std::move(m_pRaster), m_nPixelsWanted);
        --decodesRunning;
        ++decodesEnded;
    }

    CWork(const CWork&) = delete;
    CWork& operator=(const CWork&) = delete;

    void Run()
    {
        if (m_pDecode.expired())
            return;
        const std::int64_t left = GetPixelsLeft();
        SetDecodeAbandonedCheck([this] { return m_pDecode.expired(); });
        std::unique_ptr<CRaster> decoded = DecodeRaster(m_bytes, m_nFormat, std::min(kMaxImagePixels, left));
        SetDecodeAbandonedCheck({});
        if (!decoded)
        {
            // The decoder refuses a picture larger than it is allowed, and says no more.
            if (left < kMaxImagePixels)
                m_nPixelsWanted = left + 1;
            return;
        }
        const std::int64_t count = CountPixels(decoded->GetSize());
        m_pRaster = HoldWithinBudget(std::move(decoded));
        if (!m_pRaster)
            m_nPixelsWanted = count;
    }

private:
    std::weak_ptr<CBackgroundDecode> m_pDecode;
    Bytes m_bytes;
    int m_nFormat = kImageBmp;
    SharedRaster m_pRaster;
    std::int64_t m_nPixelsWanted = 0;
};

std::shared_ptr<CxImage::CBackgroundDecode> CxImage::CBackgroundDecode::Start(ByteView bytes, int format)
{
    auto decode = std::make_shared<CBackgroundDecode>();
    ++decodesRunning;
    auto work = std::make_shared<CWork>(decode, Bytes(bytes.begin(), bytes.end()), format);
    GetDecodeQueue().Run([work = std::move(work)] { work->Run(); });
    return decode;
}

CxImage::CxImage(ByteView bytes, int format)
{
    Decode(bytes, format);
}

CxImage::CxImage(const std::filesystem::path& path, int format) : m_nType(format)
{
    if (format == kImageUnknown)
        return;
    m_encoded = ReadWholeFile(path).value_or(Bytes());
    m_pRaster = Hold(DecodeRaster(m_encoded, format));
}

bool CxImage::Decode(ByteView bytes, int format)
{
    CxImage decoded(format);
    decoded.SetEncodedData({bytes.begin(), bytes.end()});
    *this = std::move(decoded);
    return IsValid();
}

bool CxImage::Encode(Bytes& bytes, int format) const
{
    const SharedRaster raster = GetFullVisibleRaster();
    bytes = raster ? EncodeRaster(*raster, format) : Bytes();
    return !bytes.empty();
}

bool CxImage::LoadResource(int id)
{
    return Decode(GetArtwork(id), kImagePng);
}

bool CxImage::CreateFromHANDLE(ByteView dib)
{
    Destroy();
    m_pRaster = Hold(DecodeRaster(DibToBmpFile(dib), kImageBmp));
    return IsValid();
}

bool CxImage::CreateFromHBITMAP(const CCanvas& canvas)
{
    Destroy();
    auto raster = CRaster::Create(canvas.GetSize());
    const wxImage image = canvas.ToImage();
    if (!raster || !image.IsOk())
        return false;
    const unsigned char* rgb = image.GetData();
    for (Pixel& pixel : raster->GetPixels())
    {
        pixel = MakePixel(MakeColor(rgb[0], rgb[1], rgb[2]));
        rgb += 3;
    }
    m_pRaster = Hold(std::move(raster));
    return true;
}

Bytes CxImage::GetDIB() const
{
    const SharedRaster raster = GetFullVisibleRaster();
    return raster ? MakeDib(*raster) : Bytes();
}

std::size_t CxImage::GetSize() const
{
    return IsValid() ? GetDibSize(GetPictureSize()) : 0;
}

void CxImage::SetEncodedData(Bytes bytes)
{
    m_encoded = std::move(bytes);
    m_nBytesId = ++lastBytesId;
    m_bDecodePending = !m_pRaster;
    if (!m_pRaster)
    {
        m_bHeaderRead = m_bOverBudget = false;
        m_headerSize = {};
        m_pShown = m_pReduced = m_pCachedBitmap = nullptr;
        m_pDecode = nullptr;
    }
}

bool CxImage::IsValid() const
{
    return m_pRaster || CanDecodeReduced() || IsDecodePending() || GetRaster();
}

bool CxImage::IsDecodePending() const
{
    if (!m_bDecodePending || m_pRaster || !StartBackgroundDecode())
        return false;
    if (!m_pDecode->HasEnded())
        return true;
    TakeBackgroundDecode();
    return false;
}

bool CxImage::IsDecodedInOwnProcess() const
{
    return !m_encoded.empty() && m_nType >= 0 && m_nType < kImageFormatCount && m_nType != kImageJpeg &&
           m_nType != kImagePng;
}

bool CxImage::StartBackgroundDecode() const
{
    if (m_pDecode)
        return true;
    if (!IsDecodedInOwnProcess() || backgroundThread != std::this_thread::get_id() || IsWaitingForRoom())
        return false;
    m_pDecode = CBackgroundDecode::Start(m_encoded, m_nType);
    return true;
}

void CxImage::TakeBackgroundDecode() const
{
    m_pRaster = m_pDecode->Wait(m_nPixelsWanted);
    m_pDecode = nullptr;
    m_bOverBudget = m_nPixelsWanted > 0;
    m_bDecodePending = m_bOverBudget;
    m_pShown = nullptr;
}

bool CxImage::IsWaitingForRoom() const
{
    return m_bOverBudget && !m_pDecode && GetPixelsLeft() < m_nPixelsWanted;
}

void CxImage::DecodeInBackgroundOnThisThread()
{
    backgroundThread = std::this_thread::get_id();
}

std::uint64_t CxImage::CountDecodesEnded()
{
    return decodesEnded;
}

int CxImage::CountDecodesRunning()
{
    return decodesRunning;
}

void CxImage::ReleasePixels()
{
    if (m_encoded.empty() || m_bTransColorOn || (m_nType != kImageJpeg && m_nType != kImagePng))
        return;
    m_pRaster = m_pVisible = m_pReduced = m_pCachedBitmap = m_pShown = nullptr;
    SetEncodedData(std::move(m_encoded));
}

int CxImage::GetWidth() const
{
    return GetPictureSize().cx;
}

int CxImage::GetHeight() const
{
    return GetPictureSize().cy;
}

CSize CxImage::GetPictureSize() const
{
    if (!m_pRaster && CanDecodeReduced())
        return m_headerSize;
    return GetRaster() ? m_pRaster->GetSize() : CSize{};
}

COLORREF CxImage::GetPixelColor(int x, int y) const
{
    const CRaster* raster = GetRaster();
    return raster && CRect{0, 0, GetWidth(), GetHeight()}.Contains({x, y}) ? ColorOf(raster->GetRow(y)[x]) : kBlack;
}

bool CxImage::IsTransparent() const
{
    const CRaster* raster = GetRaster();
    return raster && (m_bTransColorOn || raster->GetTransparency() != ETransparency::None);
}

std::int64_t CxImage::GetPixelsHeld()
{
    return picturePixelsHeld;
}

std::int64_t CxImage::SetPixelBudget(std::int64_t pixels)
{
    return picturePixelBudget.exchange(pixels);
}

void CxImage::SetTransColor(COLORREF color)
{
    m_transColor = color;
    SetTransIndex(0);
}

void CxImage::SetTransIndex(int index)
{
    const bool wasOn = std::exchange(m_bTransColorOn, index >= 0);
    // The file's bytes no longer describe what is seen, so the pixels are needed in full.
    if ((wasOn || m_bTransColorOn) && GetRaster())
        OnPixelsChanged();
}

bool CxImage::AlphaIsValid() const
{
    const CRaster* raster = GetRaster();
    return raster && raster->GetTransparency() == ETransparency::Alpha;
}

void CxImage::AlphaStrip()
{
    if (auto flat = AlphaIsValid() ? Flatten(*m_pRaster, m_transColor) : nullptr)
    {
        m_pRaster = Hold(std::move(flat));
        OnPixelsChanged();
    }
}

CxImage CxImage::Resample2(int width, int height) const
{
    CxImage result(m_nType);
    if (const CRaster* raster = GetVisibleRaster())
        result.m_pRaster = Hold(raster->Resampled({width, height}));
    return result;
}

const CRaster* CxImage::GetRaster() const
{
    if (!m_bDecodePending || m_pRaster || IsWaitingForRoom())
        return m_pRaster.get();
    if (StartBackgroundDecode())
        TakeBackgroundDecode();
    else
    {
        SharedRaster decoded = DecodeHeld();
        // A picture refused for want of room among the decoded pixels is tried again once there is room for it.
        if (decoded || !m_bOverBudget)
        {
            m_bDecodePending = false;
            m_pRaster = std::move(decoded);
            m_pShown = nullptr;
        }
    }
    return m_pRaster.get();
}

const CRaster* CxImage::GetVisibleRaster() const
{
    const CRaster* raster = GetRaster();
    if (!raster || !m_bTransColorOn)
        return raster;
    if (!m_pVisible)
        m_pVisible = LeaveOutTransparentColor(*raster);
    return m_pVisible.get();
}

CxImage::SharedRaster CxImage::GetFullVisibleRaster() const
{
    if (m_pRaster || !CanDecodeReduced())
        return !GetVisibleRaster() ? nullptr : m_bTransColorOn ? m_pVisible : m_pRaster;
    if (printedRasters)
        if (const auto kept = printedRasters->find(m_nBytesId); kept != printedRasters->end())
            return kept->second;
    SharedRaster decoded = DecodeHeld();
    if (!decoded && m_bOverBudget && printedRasters && !printedRasters->empty())
    {
        printedRasters->clear();
        decoded = DecodeHeld();
    }
    if (decoded && printedRasters)
        printedRasters->emplace(m_nBytesId, decoded);
    return decoded;
}

CxImage::CPrintScope::CPrintScope() : m_bOutermost(!printedRasters)
{
    if (m_bOutermost)
        printedRasters.emplace();
}

CxImage::CPrintScope::~CPrintScope()
{
    if (m_bOutermost)
        printedRasters.reset();
}

const CRaster* CxImage::GetShownRaster(CSize needed) const
{
    if (m_pRaster || !CanDecodeReduced())
    {
        const CRaster* visible = GetVisibleRaster();
        const int factor = visible ? CBlockShrinker::ChooseFactor(visible->GetSize(), needed) : 1;
        if (factor == 1)
            return visible;
        if (!m_pShown || m_nShownFactor != factor)
        {
            m_pShown = Hold(CBlockShrinker::Shrink(*visible, factor));
            m_nShownFactor = factor;
        }
        return m_pShown ? m_pShown.get() : visible;
    }
    const int factor = m_nType == kImageJpeg ? static_cast<int>(ChooseJpegScale(m_headerSize, needed))
                                             : CBlockShrinker::ChooseFactor(m_headerSize, needed);
    if (!m_pShown || m_nShownFactor != factor)
    {
        if (SharedRaster decoded = DecodeHeld(needed))
        {
            m_pShown = std::move(decoded);
            m_nShownFactor = factor;
        }
        else if (!CanDecodeReduced())
            return GetVisibleRaster();
    }
    // Refused for want of room, the picture stays as it was shown last.
    return m_pShown.get();
}

bool CxImage::CanDecodeReduced() const
{
    if (m_pRaster || !m_bDecodePending || (m_nType != kImageJpeg && m_nType != kImagePng))
        return false;
    if (!std::exchange(m_bHeaderRead, true))
        m_headerSize = m_nType == kImageJpeg ? ReadJpegSize(m_encoded) : ReadPngSize(m_encoded);
    return m_headerSize != CSize{};
}

CxImage::SharedRaster CxImage::DecodeHeld(CSize needed) const
{
    const std::int64_t left = GetPixelsLeft();
    const CSize header = CanDecodeReduced() ? m_headerSize : CSize{};
    const bool reduced = needed != CSize{} && header != CSize{};
    // Each side of a reduced picture is under twice what is needed.
    const std::int64_t most = reduced ? std::min(4 * CountPixels(needed), CountPixels(header)) : CountPixels(header);
    m_bOverBudget = most > left;
    m_nPixelsWanted = most;
    if (m_bOverBudget)
        return nullptr;

    std::unique_ptr<CRaster> decoded;
    if (reduced)
    {
        CSize full;
        const auto atLeast = [needed](CSize) { return needed; };
        decoded = m_nType == kImageJpeg ? DecodeJpegReduced(m_encoded, atLeast, full)
                                        : DecodePngReduced(m_encoded, atLeast, full, left);
        // An interlaced PNG file is decoded whole before it is shrunk.
        m_bOverBudget = !decoded && m_nType == kImagePng && CountPixels(header) > left;
        m_nPixelsWanted = CountPixels(header);
    }
    else
    {
        decoded = DecodeRaster(m_encoded, m_nType, std::min(kMaxImagePixels, left));
        // Without a header, all that is known of a refused picture is that it has more pixels than there was room for.
        m_bOverBudget = !decoded && header == CSize{} && left < kMaxImagePixels;
        m_nPixelsWanted = left + 1;
    }
    // Bytes that looked right in their header but do not decode are not tried at a reduced size again.
    if (!decoded && !m_bOverBudget)
        m_headerSize = {};
    return Hold(std::move(decoded));
}

CxImage::SharedRaster CxImage::LeaveOutTransparentColor(const CRaster& raster) const
{
    return Hold(
        raster.Transformed([leftOut = MakePixel(m_transColor)](Pixel pixel) { return pixel == leftOut ? 0 : pixel; }));
}

void CxImage::OnPixelsChanged()
{
    m_encoded = Bytes();
    m_pVisible = m_pReduced = m_pCachedBitmap = m_pShown = nullptr;
}
