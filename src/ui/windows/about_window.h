// The About window: icon, name, version, the web link (when the build names a web address),
// "View EULA", the notice and "Ok".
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

  // The address the web link opens: QUORIX_WEB_ADDRESS when building, empty by default.
  // While it is empty the window shows neither "Web:" nor a link.
  static QString WebAddress();
  // Another address for the windows opened from now on (tests show both forms).
  static void SetWebAddress(const QString& address);

  QLabel* HeaderIcon() const { return headerIcon_; }
  QPushButton* OkButton() const { return ok_; }
  QLabel* WebLink() const { return webLink_; }
  QLabel* WebLabel() const { return webLabel_; }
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
  QLabel* webLabel_ = nullptr;
  QLabel* licenceLink_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* notice_ = nullptr;
  bool opened_ = false;
};

}  // namespace quorix
