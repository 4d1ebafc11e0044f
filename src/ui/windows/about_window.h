// The About window: icon, name, version, the web link, "View EULA", the notice and "Ok".
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace quorix {

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // `openLicence` opens a help window at the licence topic; the About window stays open.
  explicit AboutWindow(std::function<void()> openLicence, QWidget* parent = nullptr);

  // The address the web link opens (set when building: QUORIX_WEB_ADDRESS).
  static QString WebAddress();

  QLabel* HeaderIcon() const { return headerIcon_; }
  QPushButton* OkButton() const { return ok_; }
  QLabel* WebLink() const { return webLink_; }
  QLabel* LicenceLink() const { return licenceLink_; }
  QLabel* VersionLine() const { return version_; }
  QLabel* NoticeLine() const { return notice_; }

  QSize sizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowHeaderPicture();

  std::function<void()> openLicence_;
  QLabel* headerIcon_ = nullptr;
  QPushButton* ok_ = nullptr;
  QLabel* webLink_ = nullptr;
  QLabel* licenceLink_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* notice_ = nullptr;
  bool opened_ = false;
};

}  // namespace quorix
