/*
 * Puts the program's messages, questions and file choices to the user through modal Qt dialogs.
 * Both kinds of question run through Ask, which translates between TAnswer and Qt's buttons in
 * both directions. The dialogs built on Qt's classes take the active window as parent, and each
 * call blocks until the user has answered. A cancelled file or folder choice comes back as an
 * empty string, a cancelled text input as nullopt. LoadSlovakTranslations supplies the Slovak
 * texts of Qt's own buttons.
 */
#include "system/ui/dialogs/SYS_MessageBoxPrompter.h"

#include "system/ui/forms/SYS_UpresnitForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace {

QMessageBox::StandardButton ButtonOf(TAnswer nAnswer) {
  switch (nAnswer) {
  case TAnswer::Yes: return QMessageBox::Yes;
  case TAnswer::No: return QMessageBox::No;
  case TAnswer::Cancel: return QMessageBox::Cancel;
  case TAnswer::Ok: return QMessageBox::Ok;
  }
  // Reached only by a value outside the enumeration.
  return QMessageBox::NoButton;
}

// Takes an int because QMessageBox::exec returns one. Any result other than Yes, No or Ok counts
// as Cancel.
TAnswer AnswerOf(int nButton) {
  switch (nButton) {
  case QMessageBox::Yes: return TAnswer::Yes;
  case QMessageBox::No: return TAnswer::No;
  case QMessageBox::Ok: return TAnswer::Ok;
  default: return TAnswer::Cancel;
  }
}

// The Slovak Qt translation predates Qt's platform theme and keeps the standard
// button texts under the button box's context; this translator looks them up there.
class TButtonTextTranslator : public QTranslator {
public:
  using QTranslator::QTranslator;
  QString translate(const char* sContext, const char* sSource, const char* sDisambiguation,
                    int n) const override {
    // The contexts are compared by content, not by pointer. If the redirected lookup finds
    // nothing, the base class returns a null string and Qt falls back to the source text.
    if (qstrcmp(sContext, "QPlatformTheme") == 0)
      sContext = "QDialogButtonBox";
    return QTranslator::translate(sContext, sSource, sDisambiguation, n);
  }
};

} // namespace

void TSYS_MessageBoxPrompter::Message(TMsgKind kind, const QString& sText) {
  struct TLook {
    QMessageBox::Icon nIcon;
    const char* sCaption;
  };
  // Any kind other than Fail and Warning gets the information look. The captions are plain char
  // literals, so they need fromUtf8 for their accented letters.
  const TLook look = kind == TMsgKind::Fail      ? TLook{QMessageBox::Critical, "Chyba"}
                     : kind == TMsgKind::Warning ? TLook{QMessageBox::Warning, "Upozornenie"}
                                                 : TLook{QMessageBox::Information, "Informácia"};
  QMessageBox box(look.nIcon, QString::fromUtf8(look.sCaption), ShownText(sText), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

namespace {
TAnswer Ask(QMessageBox::Icon nIcon, const QString& sCaption, const QString& sText, bool bCancel, TAnswer nDefault) {
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (bCancel)
    buttons |= QMessageBox::Cancel;
  QMessageBox box(nIcon, sCaption, ShownText(sText), buttons, QApplication::activeWindow());
  // The default should be one of the buttons shown. Cancel without bCancel matches none, and the
  // box then keeps Qt's own choice.
  box.setDefaultButton(ButtonOf(nDefault));
  // Without a Cancel button, Qt treats No as the escape button, so closing a Yes/No box by Esc
  // answers No.
  return AnswerOf(box.exec());
}
} // namespace

TAnswer TSYS_MessageBoxPrompter::Question(const QString& sText, bool bCancel, TAnswer nDefault) {
  return Ask(QMessageBox::Question, QStringLiteral("Otázka"), sText, bCancel, nDefault);
}

TAnswer TSYS_MessageBoxPrompter::WarningQuestion(const QString& sText, TAnswer nDefault) {
  return Ask(QMessageBox::Warning, QStringLiteral("Upozornenie"), sText, false, nDefault);
}

bool TSYS_MessageBoxPrompter::FirstPeriod(const QString& sFirst, const QString& sSecond) {
  TSYS_UpresnitForm form;
  form.btnDod->setText(sFirst);
  form.btnEvid->setText(sSecond);
  // The result of exec is not used: the answer is whatever bDod holds once the form has closed,
  // true standing for the first text.
  form.exec();
  return form.bDod;
}

bool LoadSlovakTranslations(QApplication& app) {
  // The application owns the translator, because installing it does not transfer ownership and it
  // must live as long as texts are looked up. If loading fails it is deleted at once and the texts
  // stay as they were.
  auto* pTranslator = new TButtonTextTranslator(&app);
  if (!pTranslator->load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete pTranslator;
    return false;
  }
  return QApplication::installTranslator(pTranslator);
}

namespace {
// "Súbory *.csv|*.csv" becomes Qt's "Súbory *.csv (*.csv)".
QString QtFilter(const QString& sFilter) {
  // Only a text with exactly one bar is rebuilt. One already in Qt's form has no bar and passes
  // unchanged.
  const QStringList aFilter = sFilter.split(QLatin1Char('|'));
  return aFilter.size() == 2 ? aFilter[0] + QStringLiteral(" (") + aFilter[1] + QLatin1Char(')') : sFilter;
}
} // namespace

QString TSYS_MessageBoxPrompter::SaveFileName(const QString& sTitle, const QString& sFileName,
                                              const QString& sFilter, const QString& sExt) {
  // The proposed name is split: for "C:/data/list.csv" the dialog opens in "C:/data" and
  // selectFile below offers "list.csv". A bare name has the path ".", the current directory.
  QFileDialog dialog(QApplication::activeWindow(), sTitle, QFileInfo(sFileName).path(), QtFilter(sFilter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added only when the typed name has no suffix: with "csv", "list" becomes "list.csv" and
  // "list.txt" stays.
  dialog.setDefaultSuffix(sExt);
  dialog.selectFile(QFileInfo(sFileName).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}

QString TSYS_MessageBoxPrompter::OpenFileName(const QString& sTitle, const QString& sFileName,
                                              const QString& sFilter) {
  // Only the folder of sFileName is used here; the name itself is not preselected.
  QFileDialog dialog(QApplication::activeWindow(), sTitle, QFileInfo(sFileName).path(), QtFilter(sFilter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Restricts the choice to one file that exists, unlike saving, where a new name is accepted.
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}

QString TSYS_MessageBoxPrompter::FolderName(const QString& sTitle, const QString& sFolder) {
  // The folder is passed whole as the starting place; taking its path() as above would open its
  // parent.
  QFileDialog dialog(QApplication::activeWindow(), sTitle, sFolder);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> TSYS_MessageBoxPrompter::InputText(const QString& sTitle, const QString& sPrompt,
                                                          const QString& sDefault) {
  bool bOk = false;
  const QString s = QInputDialog::getText(QApplication::activeWindow(), sTitle, ShownText(sPrompt), QLineEdit::Normal,
                                          sDefault, &bOk);
  // Tells Cancel from an empty entry: OK on an empty field returns an empty string, which the
  // caller must not take for a refusal.
  if (!bOk)
    return std::nullopt;
  return s;
}
