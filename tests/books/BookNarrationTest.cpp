// The narration of our books in the real frame: the book window's speaker
// control plays the page's paragraphs through the real player on SDL's disk
// driver, continuous narration turns the book's pages and ends where the
// book's audio ends, a passage recited from the page and the narration take
// turns, and a page that cannot be narrated shows why while the book stays
// readable.

#include "books/BookCatalogue.h"
#include "books/BooksView.h"
#include "books/PlayAudioDlg.h"
#include "books/TajweedPages.h"
#include "commands/CommandTable.h"
#include "shell/CompiledFontsTest.h"
#include "shell/MainFrame.h"
#include "shell/ShownFrame.h"
#include "skins/FlatButton.h"
#include "skins/SkinLibrary.h"
#include "support/AudibleSound.h"
#include "support/SyntheticReciter.h"
#include "support/WaitFor.h"

#include "narrator/Narrator.h"
#include "voxline/TableReader.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kData(QINDAR_DATA_DIR);
const QString kScreens = QStringLiteral(QINDAR_SCREENS_DIR);

// The sound of a wave file without its silent samples, as the disk
// driver's output is compared: the device writes silence between pages.
std::vector<std::int16_t> audible(std::vector<std::int16_t> samples)
{
    std::erase(samples, 0);
    return samples;
}

std::vector<std::int16_t> waveSamples(const fs::path& file, std::int64_t from)
{
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound)
        return {};
    std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_short(sound, samples.data(), info.frames);
    sf_close(sound);
    samples.erase(samples.begin(), samples.begin() + std::min<std::int64_t>(from, info.frames));
    return samples;
}

void writeWave(const fs::path& file, int frames)
{
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);
    const std::vector<std::int16_t> samples(static_cast<std::size_t>(frames), 1000);
    sf_writef_short(sound, samples.data(), frames);
    sf_close(sound);
}

class BookNarration : public CompiledFontsTest {
protected:
    static void SetUpTestSuite()
    {
        CompiledFontsTest::SetUpTestSuite();
        QFontDatabase::addApplicationFont(QStringLiteral(QINDAR_DATA_DIR "/Qindar Dialog.ttf"));
    }

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        keepSoundIn(home);
        keepSettingsIn(home);
        // The disk driver a little faster than the ear, so that whole
        // pages end within a test.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    void TearDown() override
    {
        frame.reset();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        unsetenv("SDL_DISKAUDIODELAY");
    }

    void open(const QString& data = QStringLiteral(QINDAR_DATA_DIR), const shell::Settings& settings = shell::defaultSettings())
    {
        showFrame(frame, settings, data, skins);
    }

    bool waitFor(const std::function<bool()>& done, int seconds)
    {
        return support::waitFor(done, seconds, [this] { settleFrame(*frame); });
    }

    CBooksView& books() { return frame->booksView(); }
    CPlayAudioDlg& speaker() { return books().speaker(); }
    void pressSpeaker()
    {
        QTest::mouseClick(speaker().button(), Qt::LeftButton);
        QApplication::processEvents();
    }

    std::vector<std::int16_t> played() const
    {
        return support::audibleSound(home.filePath(QStringLiteral("device.raw")).toStdString());
    }

    // The first samples the device played are the page's from its first
    // paragraph on.
    void expectPlayedFromPage(int page, std::size_t atLeast)
    {
        ASSERT_TRUE(waitFor([&] { return played().size() >= atLeast; }, 20)) << played().size();
        Narrator& narrator = *frame->narrator();
        const fs::path file = narrator.pageFile(page);
        const std::vector<std::int16_t> expected =
            audible(waveSamples(file, narrator.tableReader().GetStartingSample(narrator.tableReader().GetId(page, 1))));
        const std::vector<std::int16_t> sound = played();
        ASSERT_GE(expected.size(), atLeast);
        for (std::size_t i = 0; i < atLeast; ++i)
            ASSERT_EQ(sound[i], expected[i]) << file << " sample " << i;
    }

    // The data folder with tahfeez's narration changed: `change` edits a
    // copy of its folder.
    QString dataWithNarration(const std::function<void(const fs::path&)>& change)
    {
        const fs::path data = fs::path(home.filePath(QStringLiteral("data")).toStdString());
        fs::create_directories(data / "Sound" / "Books");
        for (const fs::directory_entry& e : fs::directory_iterator(kData))
            if (e.path().filename() != "Sound")
                fs::create_symlink(e.path(), data / e.path().filename());
        for (const fs::directory_entry& e : fs::directory_iterator(kData / "Sound" / "Books")) {
            const fs::path to = data / "Sound" / "Books" / e.path().filename();
            if (e.path().filename() != "tahfeez") {
                fs::create_directory_symlink(e.path(), to);
                continue;
            }
            fs::create_directory(to);
            for (const fs::directory_entry& wave : fs::directory_iterator(e.path()))
                fs::create_symlink(wave.path(), to / wave.path().filename());
            change(to);
        }
        return QString::fromStdString(data.string());
    }

    QTemporaryDir home;
    SkinLibrary skins;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(BookNarration, TheSpeakerPlaysThePageFromItsFirstParagraphAndStops)
{
    open();
    ASSERT_NE(frame->narrator(), nullptr);
    ASSERT_TRUE(frame->OpenBook(books::MemorisationMode, 3));
    settleFrame(*frame);
    ASSERT_TRUE(speaker().isVisible());
    EXPECT_EQ(speaker().page(), 3);
    EXPECT_TRUE(speaker().problem().isEmpty()) << speaker().problem().toStdString();
    EXPECT_TRUE(speaker().button()->isEnabled());
    // The control stands by the main window's top right corner.
    const QPoint at = speaker().mapTo(frame.get(), QPoint(0, 0));
    EXPECT_EQ(at, QPoint(frame->width() - CPlayAudioDlg::kFromRight, CPlayAudioDlg::kFromTop));
    QDir().mkpath(kScreens);
    ASSERT_TRUE(frame->grab().save(kScreens + QStringLiteral("/book-speaker.png")));

    pressSpeaker();
    EXPECT_TRUE(frame->narrating());
    EXPECT_TRUE(frame->narrationRunning());
    EXPECT_TRUE(speaker().playing());
    EXPECT_TRUE(speaker().button()->isOn());
    // While the page is read the book's tools wait; the speaker stops it.
    EXPECT_FALSE(frame->button(cmd::BookNextPage)->isEnabled());
    EXPECT_FALSE(frame->button(cmd::BookPlay)->isEnabled());
    EXPECT_FALSE(frame->pageSelector()->isEnabled());
    expectPlayedFromPage(3, 20000);
    ASSERT_TRUE(frame->grab().save(kScreens + QStringLiteral("/book-speaker-playing.png")));

    // Each way a narration ends leaves the player stopped, the speaker at
    // rest and the book's tools back.
    const struct {
        const char* how;
        std::function<void()> end;
        int page; // the page shown afterwards
    } endings[] = {
        {"the speaker again", [&] { pressSpeaker(); }, 3},
        {"the book's stop command", [&] { frame->command(cmd::BookStop); }, 3},
        {"a new arrangement of the frame", [&] { frame->resize(1200, 780); }, 3},
        {"another page shown", [&] { frame->OpenBook(books::MemorisationMode, 5); }, 5},
        {"a passage recited from the page", [&] { frame->recitePassage(54, 17, 17); }, 3},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.how);
        if (!frame->narrating()) {
            ASSERT_TRUE(frame->OpenBook(books::MemorisationMode, 3));
            pressSpeaker();
        }
        ASSERT_TRUE(frame->narrating());
        e.end();
        QApplication::processEvents();
        EXPECT_FALSE(frame->narrating());
        EXPECT_FALSE(frame->narrationRunning());
        EXPECT_FALSE(speaker().playing());
        EXPECT_FALSE(speaker().button()->isOn());
        EXPECT_FALSE(frame->narrator()->GetStatus() & Narrator::kPlaying);
        EXPECT_TRUE(frame->button(cmd::BookNextPage)->isEnabled());
        EXPECT_TRUE(frame->pageSelector()->isEnabled());
        EXPECT_EQ(books().currentPage(), e.page);
        EXPECT_EQ(speaker().page(), e.page);
    }
    // The frame may go while a page is read: the player stops first.
    pressSpeaker();
    ASSERT_TRUE(frame->narrating());
    frame.reset();
    QApplication::processEvents();
}

TEST_F(BookNarration, ThePagesNarrationAndAPassageRecitedFromItTakeTurns)
{
    // A reciter of sura 1, whose ayas 4-5 the natural madd's page quotes.
    const TableReader table(QINDAR_DATA_DIR);
    std::vector<support::SyntheticAya> ayas;
    for (int aya = 1; aya <= 7; ++aya) {
        const auto ids = table.GetIdRange(1, aya, aya);
        ayas.push_back(support::evenAya(1, aya, static_cast<int>(ids->last - ids->first + 1), 3, 400, 300));
    }
    const std::filesystem::path reciter(home.filePath(QStringLiteral("501")).toStdString());
    support::makeSyntheticReciter(reciter, ayas);
    shell::Settings settings = shell::defaultSettings();
    settings.reciterFolder501 = reciter.string();
    settings.reciterFolder502 = reciter.string();
    open(QStringLiteral(QINDAR_DATA_DIR), settings);
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, books::tajweedRulePlace(41)->page));
    settleFrame(*frame);
    ASSERT_TRUE(speaker().problem().isEmpty()) << speaker().problem().toStdString();

    pressSpeaker();
    ASSERT_TRUE(frame->narrating());
    frame->recitePassage(1, 4, 5);
    EXPECT_TRUE(frame->passageReciting());
    EXPECT_FALSE(frame->narrating());
    EXPECT_FALSE(speaker().playing());
    EXPECT_FALSE(frame->narrator()->GetStatus() & Narrator::kPlaying);

    pressSpeaker();
    EXPECT_FALSE(frame->passageReciting());
    EXPECT_TRUE(frame->narrating());
    EXPECT_TRUE(speaker().playing());
    EXPECT_TRUE(frame->narrator()->GetStatus() & Narrator::kPlaying);
    pressSpeaker();
    EXPECT_FALSE(frame->narrating());
    EXPECT_TRUE(frame->button(cmd::BookNextPage)->isEnabled());
}

TEST_F(BookNarration, EveryBookOfOursHasItsOwnNarrationBehindTheSpeaker)
{
    open();
    const std::pair<std::function<bool()>, const char*> books_[] = {
        {[&] { return frame->OpenBook(books::MemorisationMode, 1); }, "tahfeez"},
        {[&] { return frame->OpenBook(books::TajweedMode, 1); }, "tajweed"},
        {[&] { return frame->OpenBook(books::CurriculumMode, 1); }, "manahij"},
        {[&] { return frame->OpenCatalogueBook(0, 1); }, "tahfeez"},
        {[&] { return frame->OpenCatalogueBook(1, 1); }, "manahij"},
    };
    for (const auto& [openBook, narration] : books_) {
        SCOPED_TRACE(narration);
        frame->command(cmd::Quran);
        ASSERT_TRUE(openBook());
        const BooksTableReader::Book* book = frame->narrator()->tableReader().currentBook();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->name, narration);
        // Its title page has no recording; a page further on has.
        EXPECT_FALSE(speaker().problem().isEmpty());
        while (!speaker().problem().isEmpty() && books().currentPage() < books().GetPageCount())
            frame->command(cmd::BookNextPage);
        EXPECT_TRUE(speaker().problem().isEmpty()) << speaker().problem().toStdString();
        EXPECT_TRUE(speaker().isVisible());
        EXPECT_TRUE(speaker().button()->isEnabled());
    }
}

TEST_F(BookNarration, ContinuousNarrationTurnsThePagesAndEndsWhereTheAudioEnds)
{
    const struct {
        int mode;
        int first;
        int last; // the page the narration ends on
    } cases[] = {
        {books::MemorisationMode, 6, 7}, // on to the book's last page, then the end of the book
        {books::CurriculumMode, 16, 16}, // the next page has no audio
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(frame->OpenBook(c.mode, c.first));
        settleFrame(*frame);
        ASSERT_TRUE(speaker().problem().isEmpty()) << speaker().problem().toStdString();
        pressSpeaker();
        ASSERT_TRUE(frame->narrating());
        if (c.last != c.first) {
            ASSERT_TRUE(waitFor([&] { return books().currentPage() == c.last; }, 30));
            EXPECT_EQ(speaker().page(), c.last);
        }
        ASSERT_TRUE(waitFor([&] { return !frame->narrating(); }, 40));
        EXPECT_EQ(books().currentPage(), c.last);
        EXPECT_EQ(speaker().page(), c.last);
        EXPECT_FALSE(speaker().playing());
        EXPECT_FALSE(speaker().button()->isOn());
        EXPECT_FALSE(frame->narrator()->GetStatus() & Narrator::kPlaying);
        EXPECT_TRUE(frame->button(cmd::BookNextPage)->isEnabled());
        // The device opened for a page plays it from the start: the player
        // went on with the page the window turned to.
        expectPlayedFromPage(c.last, 10000);
        frame->command(cmd::Quran);
    }
}

TEST_F(BookNarration, APageThatCannotBeNarratedSaysWhyAndTheBookStaysReadable)
{
    const QString data = dataWithNarration([](const fs::path& tahfeez) {
        fs::remove(tahfeez / "P004.wav");
        fs::remove(tahfeez / "P005.wav");
        std::ofstream(tahfeez / "P005.wav") << "not a sound";
        fs::remove(tahfeez / "P006.wav");
        writeWave(tahfeez / "P006.wav", 3000);
    });
    open(data);
    const struct {
        int page;
        bool beforePressing; // told as soon as the page is shown
        const char* says;
        const char* driver;
    } cases[] = {
        {1, true, "لا تسجيل لهذه الصفحة", "disk"},
        {4, true, "P004.wav", "disk"},
        {5, false, "P005.wav", "disk"},
        {6, false, "the timing table says", "disk"},
        {3, false, "no audio output device", "no-such-driver"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        ASSERT_TRUE(frame->OpenBook(books::MemorisationMode, c.page));
        settleFrame(*frame);
        ASSERT_TRUE(speaker().isVisible());
        if (!c.beforePressing) {
            EXPECT_TRUE(speaker().problem().isEmpty());
            pressSpeaker();
        }
        EXPECT_FALSE(frame->narrating());
        EXPECT_FALSE(speaker().playing());
        EXPECT_FALSE(speaker().button()->isEnabled());
        EXPECT_NE(speaker().problem().indexOf(QString::fromUtf8(c.says)), -1) << speaker().problem().toStdString();
        EXPECT_NE(speaker().toolTip().indexOf(speaker().problem()), -1);
        if (c.page == 4) {
            QDir().mkpath(kScreens);
            ASSERT_TRUE(frame->grab().save(kScreens + QStringLiteral("/book-speaker-unavailable.png")));
        }
        // The book turns its pages as before.
        ASSERT_TRUE(frame->button(cmd::BookNextPage)->isEnabled());
        frame->command(cmd::BookNextPage);
        EXPECT_EQ(books().currentPage(), c.page + 1);
        EXPECT_EQ(speaker().page(), c.page + 1);
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
}

TEST_F(BookNarration, NarrationIntoAPageWithoutItsFileStopsThereAndSaysWhy)
{
    // Page 3 is read to its end; page 4's file is gone since the table was made.
    const QString data = dataWithNarration([](const fs::path& tahfeez) { fs::remove(tahfeez / "P004.wav"); });
    open(data);
    ASSERT_TRUE(frame->OpenBook(books::MemorisationMode, 3));
    settleFrame(*frame);
    pressSpeaker();
    ASSERT_TRUE(frame->narrating());
    ASSERT_TRUE(waitFor([&] { return !frame->narrating(); }, 40));
    EXPECT_EQ(books().currentPage(), 4);
    EXPECT_FALSE(speaker().playing());
    EXPECT_FALSE(speaker().button()->isEnabled());
    EXPECT_NE(speaker().problem().indexOf(QStringLiteral("P004.wav")), -1) << speaker().problem().toStdString();
    EXPECT_TRUE(frame->button(cmd::BookNextPage)->isEnabled());
    frame->command(cmd::BookPreviousPage);
    EXPECT_EQ(books().currentPage(), 3);
    EXPECT_TRUE(speaker().button()->isEnabled());
}

} // namespace
