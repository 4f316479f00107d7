#pragma once
// CTahfeedDlg: the memorisation panel, a small window that floats over the
// Qur'an page: the sura, the range of ayas (or of the segments of one aya),
// the two repeat counts, the three activities of its session (listening,
// recording, playback of the recording), the reciter's and the user's
// seconds and a line that says why a step could not start. It closes on its
// close button or Escape, stopping whatever it started.

#include "TahfeedSession.h"

#include <QWidget>

#include <memory>

class CFlatButton;
class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QuranTables;

class CTahfeedDlg : public QWidget {
    Q_OBJECT
public:
    // The controls' numbers.
    enum Control : int {
        RepeatEach = 116,
        RepeatAll = 117,
        ToAya = 118,
        FromAya = 119,
        Sura = 120,
        ReciterTime = 1113,
        UserTime = 1114,
        Start = 115,
        Record = 1109,
        Playback = 1110,
        Close = 1011,
    };

    // Opens on aya `aya` of sura `sura` (both 1-based); `player`, `host` and
    // `tables` outlive the panel.
    CTahfeedDlg(Voxline& player, TahfeedHost& host, const QuranTables& tables, const std::filesystem::path& recordingFile,
                int sura, int aya, QWidget* parent);
    ~CTahfeedDlg() override;

    // Where the panel stands over the page view, whose rectangle in the
    // parent is `view` and whose scale is `scale`: in the left column of the
    // wide and one-aya layouts, at the foot of the facing pages.
    void place(bool facingPages, double scale, const QRect& view);

    // The current aya changed while nothing runs: the range starts there.
    void followAya(int sura, int aya);
    // The player's notifications that the frame passes on.
    bool rangeDone();
    void fileEnded();
    void playerStopped();

    // The choices as the boxes show them; the boxes' own and the segments'.
    memorisation::Choices choices() const;
    QComboBox* box(int control) const;
    QComboBox* fromSegmentBox() const { return m_fromSegment; }
    QComboBox* toSegmentBox() const { return m_toSegment; }
    QAbstractButton* button(int control) const;
    QLabel* timeField(int control) const;
    // The last step's one-line message, empty when it went through.
    QString message() const;
    const memorisation::TahfeedSession& session() const { return *m_session; }

    // The button texts the skin names stand for.
    static QString textOf(const char* skinName);

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void fillAyas(int sura);
    void fillSegments();
    void fromChosen();
    void toChosen();
    void applyLimits();
    int valueOf(const QComboBox* box) const;
    void act(std::string message);
    void refresh();

    std::unique_ptr<memorisation::TahfeedSession> m_session;
    const QuranTables& m_tables;
    QComboBox* m_sura = nullptr;
    QComboBox* m_from = nullptr;
    QComboBox* m_to = nullptr;
    QComboBox* m_repeatAll = nullptr;
    QComboBox* m_repeatEach = nullptr;
    QComboBox* m_fromSegment = nullptr;
    QComboBox* m_toSegment = nullptr;
    QLabel* m_segmentLabel = nullptr;
    QLabel* m_reciterTime = nullptr;
    QLabel* m_userTime = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_record = nullptr;
    QPushButton* m_playback = nullptr;
    CFlatButton* m_close = nullptr;
    QLabel* m_message = nullptr;
    QString m_messageText;
    QTimer* m_seconds = nullptr;
    bool m_filling = false;
};
