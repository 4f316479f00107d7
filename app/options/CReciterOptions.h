#pragma once
// CReciterOptions: the reading options. The two reciters, each with its
// folder (chosen with the platform's folder dialog) and how many of the
// 6236 ayas it holds; the volume with a test sound; the memorisation aids;
// the basmala and stop-at-aya-end rules. A reciter chosen is used at once
// and the volume follows the slider; Cancel goes back to the reciter in use
// at the opening, OK hands out the rest (options() and the folders).

#include "OptionsDialog.h"
#include "ReaderOptions.h"

#include <functional>
#include <map>

class CKLSlider;
class CTriStateButton;
class QLabel;
class ReaderOptionsHost;
class SkinLibrary;

class CReciterOptions : public OptionsDialog {
    Q_OBJECT
public:
    CReciterOptions(ReaderOptionsHost& host, const SkinLibrary& skins, std::uint16_t transfer, QWidget* parent);
    ~CReciterOptions() override;

    options::ReaderOptions options() const;
    // The folder of each reciter as chosen (those not changed as they were).
    QString folder(int reciter) const { return m_folders.at(reciter); }
    // What asks the user for a folder, starting at one; an empty answer
    // keeps the folder. The platform's folder dialog unless replaced.
    void setFolderChooser(std::function<QString(const QString&)> chooser) { m_chooseFolder = std::move(chooser); }
    void chooseFolder(int reciter);
    CKLSlider* volumeSlider() const { return m_volume; }
    CTriStateButton* reciterButton(int reciter) const { return m_reciters.at(reciter); }
    QLabel* folderLabel(int reciter) const { return m_folderLabels.at(reciter); }
    void done(int result) override;

private:
    void showFolder(int reciter);

    ReaderOptionsHost& m_host;
    int m_openingReciter;
    std::map<int, CTriStateButton*> m_reciters;
    std::map<int, QLabel*> m_folderLabels;
    std::map<int, QString> m_folders;
    CKLSlider* m_volume = nullptr;
    CTriStateButton* m_hideWords = nullptr;
    CTriStateButton* m_pause = nullptr;
    CTriStateButton* m_basmala = nullptr;
    CTriStateButton* m_stopAtAyaEnd = nullptr;
    bool m_testing = false;
    std::function<QString(const QString&)> m_chooseFolder;
};
