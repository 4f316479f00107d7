// The weighted box filter that shrinks pages drawn at two or three times the
// wanted size. Inside the picture a window of (factor + 1)² samples is the
// outer product of a small weight vector, so the sums are separable: one
// vertical pass per output row into a 16-bit row, then one horizontal pass.
// The last output row and column always have cut windows; there the k-th
// sample visited (row by row) takes the k-th kernel weight and the divisor
// stays the same, which makes the cut edges darker. That rule is applied
// sample by sample, exactly.

#include "pixkit/Pixkit.h"

#include <algorithm>
#include <array>
#include <thread>

namespace {

template <unsigned Factor>
struct BoxKernel;

template <>
struct BoxKernel<3> {
    static constexpr unsigned kSize = 4;
    static constexpr unsigned kDivisor = 36;
    static constexpr std::array<unsigned, kSize> kShift = {0, 1, 1, 0}; // weights 1 2 2 1
};

template <>
struct BoxKernel<2> {
    static constexpr unsigned kSize = 3;
    static constexpr unsigned kDivisor = 16;
    static constexpr std::array<unsigned, kSize> kShift = {0, 1, 0}; // weights 1 2 1
};

bool raised(const CancelFlag* cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed) > 0;
}

class Filter {
public:
    Filter(const Dib& source, Dib& result, const CancelFlag* cancel)
        : m_src(source), m_dst(result), m_cancel(cancel)
    {
    }

    template <unsigned F>
    bool run()
    {
        const int H = m_dst.height();
        const int fullRows = H - 1; // the last row always has cut windows
        // Large pictures take their full rows in two halves at once; the
        // rows are independent of one another.
        bool upper = true;
        bool lower = true;
        if (fullRows >= kRowsForTwoThreads) {
            const int middle = fullRows / 2;
            RowBuffers first(m_dst.width(), F);
            RowBuffers second(m_dst.width(), F);
            std::thread helper([&] { lower = fullRowsFrom<F>(middle, fullRows, second); });
            upper = fullRowsFrom<F>(0, middle, first);
            helper.join();
        } else {
            RowBuffers buffers(m_dst.width(), F);
            upper = fullRowsFrom<F>(0, fullRows, buffers);
        }
        if (!upper || !lower || raised(m_cancel))
            return false;
        std::uint8_t* out = m_dst.row(H - 1);
        for (int X = 0; X < m_dst.width(); ++X)
            if (!cutWindow<F>(X, H - 1, out))
                return false;
        return true;
    }

private:
    // Pictures with at least this many full result rows are filtered by two
    // threads.
    static constexpr int kRowsForTwoThreads = 256;

    // The working rows of one thread: vertical sums cover source columns
    // 0 .. F·(W − 1), enough for every full window of a row; the horizontal
    // sums are taken at every byte, whole windows only, and the result picks
    // every F-th pixel of them: F times the needed work, but one vectorised
    // loop.
    struct RowBuffers {
        RowBuffers(int W, unsigned F)
            : sums(static_cast<std::size_t>(F * (W - 1) + 1) * 3)
            , across(W > 1 ? sums.size() - static_cast<std::size_t>(F) * 3 : 0)
        {
        }
        std::vector<std::uint16_t> sums;
        std::vector<std::uint16_t> across;
    };

    // Result rows [from, to), all of them with full windows but the last column.
    template <unsigned F>
    bool fullRowsFrom(int from, int to, RowBuffers& buffers)
    {
        using K = BoxKernel<F>;
        const int W = m_dst.width();
        const std::size_t windowSpan = static_cast<std::size_t>(F) * 3;
        for (int Y = from; Y < to; ++Y) {
            if (raised(m_cancel))
                return false;
            std::uint8_t* out = m_dst.row(Y);
            if (!verticalSums<F>(Y, buffers.sums))
                return false;
            horizontalSums<F>(buffers.sums, buffers.across);
            for (int X = 0; X < W - 1; ++X) {
                if (raised(m_cancel))
                    return false;
                const std::uint16_t* h = buffers.across.data() + windowSpan * static_cast<std::size_t>(X);
                for (int c = 0; c < 3; ++c)
                    out[X * 3 + c] = static_cast<std::uint8_t>(h[c] / K::kDivisor);
            }
            if (!cutWindow<F>(W - 1, Y, out))
                return false;
        }
        return true;
    }

    // Sums the F + 1 source rows of output row Y, column by column, in one
    // pass that the compiler can vectorise.
    template <unsigned F>
    bool verticalSums(int Y, std::vector<std::uint16_t>& sums)
    {
        using K = BoxKernel<F>;
        if (raised(m_cancel))
            return false;
        const std::uint8_t* rows[K::kSize];
        for (unsigned i = 0; i < K::kSize; ++i)
            rows[i] = m_src.row(static_cast<int>(F * Y + i));
        std::uint16_t* __restrict acc = sums.data();
        const std::size_t n = sums.size();
        for (std::size_t k = 0; k < n; ++k) {
            unsigned sum = 0;
            for (unsigned i = 0; i < K::kSize; ++i)
                sum += static_cast<unsigned>(rows[i][k]) << K::kShift[i];
            acc[k] = static_cast<std::uint16_t>(sum);
        }
        return true;
    }

    // The weighted sum across each window's columns, at every byte.
    template <unsigned F>
    static void horizontalSums(const std::vector<std::uint16_t>& sums, std::vector<std::uint16_t>& across)
    {
        using K = BoxKernel<F>;
        const std::uint16_t* __restrict in = sums.data();
        std::uint16_t* __restrict out = across.data();
        const std::size_t n = across.size();
        for (std::size_t k = 0; k < n; ++k) {
            unsigned sum = 0;
            for (unsigned j = 0; j < K::kSize; ++j)
                sum += static_cast<unsigned>(in[k + j * 3]) << K::kShift[j];
            out[k] = static_cast<std::uint16_t>(sum);
        }
    }

    // One window visited row by row, the k-th sample taking the k-th weight
    // of the kernel read row by row.
    template <unsigned F>
    bool cutWindow(int X, int Y, std::uint8_t* out)
    {
        using K = BoxKernel<F>;
        if (raised(m_cancel))
            return false;
        const int lastRow = std::min(static_cast<int>(F) * Y + static_cast<int>(F), m_src.height() - 1);
        const int lastCol = std::min(static_cast<int>(F) * X + static_cast<int>(F), m_src.width() - 1);
        unsigned sum[3] = {0, 0, 0};
        unsigned k = 0;
        for (int y = static_cast<int>(F) * Y; y <= lastRow; ++y) {
            if (raised(m_cancel))
                return false;
            const std::uint8_t* in = m_src.row(y);
            for (int x = static_cast<int>(F) * X; x <= lastCol; ++x, ++k) {
                const unsigned shift = K::kShift[k / K::kSize] + K::kShift[k % K::kSize];
                for (int c = 0; c < 3; ++c)
                    sum[c] += static_cast<unsigned>(in[x * 3 + c]) << shift;
            }
        }
        for (int c = 0; c < 3; ++c)
            out[X * 3 + c] = static_cast<std::uint8_t>(sum[c] / K::kDivisor);
        return true;
    }

    const Dib& m_src;
    Dib& m_dst;
    const CancelFlag* m_cancel;
};

} // namespace

DibHandle CPixkit::antiAlias(const Dib& source, const CancelFlag* cancel, unsigned factor, unsigned kernelSize,
                             short resolution, short* outResolution)
{
    const bool known = (factor == 3 && kernelSize == BoxKernel<3>::kSize)
        || (factor == 2 && kernelSize == BoxKernel<2>::kSize);
    if (!known || source.bitCount() != 24 || raised(cancel))
        return nullptr;
    const int f = static_cast<int>(factor);
    const short resultResolution = static_cast<short>(resolution / f);
    DibHandle result = CPixkit::Px_CreateDib((source.width() + f - 1) / f, (source.height() + f - 1) / f,
                                             nullptr, nullptr, 24, resultResolution);
    if (!result)
        return nullptr;
    Filter filter(source, *result, cancel);
    const bool done = factor == 3 ? filter.run<3>() : filter.run<2>();
    if (!done)
        return nullptr;
    if (outResolution)
        *outResolution = resultResolution;
    return result;
}
