/*
 * Fills and creates plain Qt widgets and picks icons for forms and dialogs. The creating functions
 * give each widget its parent, which then owns it, and an object name. The mode stored as item
 * data by CreateEDaneCombo is what EDaneComboMode reads back.
 */
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Global.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

void FillMesiace(QComboBox* pCombo) {
  // Old items go first, so a repeated call adds no duplicates; month i ends at index i - 1,
  // January at 0.
  pCombo->clear();
  for (int i = 1; i <= 12; ++i)
    pCombo->addItem(GetNazovMesiaca(i));
}

QComboBox* CreateEDaneCombo(QWidget* pParent) {
  auto* pCombo = new QComboBox(pParent);
  pCombo->setObjectName(QStringLiteral("cmbEDane"));
  for (const TEDaneVolba& v : EDaneVolby())
    pCombo->addItem(v.sNazov, v.nMode);
  // If no item holds the default mode, findData gives -1 and nothing is selected; EDaneComboMode
  // then answers with the last choice's mode.
  pCombo->setCurrentIndex(pCombo->findData(nEDanePredvolba));
  return pCombo;
}

int EDaneComboMode(const QComboBox* pCombo) {
  return pCombo && pCombo->currentIndex() >= 0 ? pCombo->currentData().toInt() : EDaneVolby().last().nMode;
}

QIcon FunkciaGlyph(const QString& sIkona, const QStyle* pStyle) {
  const QString sSubor = SYS_Global->sExePath + QStringLiteral("Icons/") + sIkona.trimmed();
  // The empty name is tested apart, because the path would then be the Icons folder itself, which
  // QFile::exists accepts. sExePath must end with a separator.
  if (!sIkona.trimmed().isEmpty() && QFile::exists(sSubor))
    return QIcon(sSubor);
  return pStyle->standardIcon(QStyle::SP_MediaPlay);
}

QIcon ZostavaGlyph(const QStyle* pStyle) { return pStyle->standardIcon(QStyle::SP_FileDialogContentsView); }

QIcon ProgramIcon() {
  QIcon icon;
  // One icon carries four sizes, so Qt can choose the nearest for each use.
  for (int nSize : {16, 32, 48, 256})
    icon.addFile(QStringLiteral(":/kolmarx/icons/kolmarx-%1.png").arg(nSize), QSize(nSize, nSize));
  return icon;
}

QLineEdit* CreateTextEdit(QWidget* pParent, const char* sMeno) {
  auto* p = new QLineEdit(pParent);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

QCheckBox* CreateCheckBox(QWidget* pParent, const char* sMeno, const QString& sText) {
  auto* p = new QCheckBox(sText, pParent);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

QDateEdit* CreateDateEdit(QWidget* pParent, const char* sMeno) {
  auto* p = new QDateEdit(pParent);
  p->setObjectName(QLatin1String(sMeno));
  p->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  p->setCalendarPopup(true);
  return p;
}

QPushButton* CreateButton(QWidget* pParent, const char* sMeno, const QString& sText) {
  auto* p = new QPushButton(sText, pParent);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

QComboBox* CreateComboBox(QWidget* pParent, const char* sMeno, const QStringList& aPolozky) {
  auto* p = new QComboBox(pParent);
  p->setObjectName(QLatin1String(sMeno));
  // Adding to an empty list makes the first item current; with no aPolozky the index stays -1.
  p->addItems(aPolozky);
  return p;
}
