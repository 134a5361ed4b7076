/*
 * Builds a menu of codes for one text edit and writes the picked code into it. The constructor
 * fills the menu through NastavKody and ties it to a trailing button and to the context menu
 * request; both end in popup, and a triggered item ends in Vyber.
 */
#include "system/ui/editors/SYS_PonukaKodov.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QAction>
#include <QStyle>

TSYS_PonukaKodov::TSYS_PonukaKodov(TSYS_DBEdit* pEdit, const TSYS_ComboColumn& kody, const QString& sSkratka,
                                   const QString& sTip)
    : QMenu(pEdit->window()), pEdit(pEdit), sSkratka(sSkratka) {
  setObjectName(QStringLiteral("Popup") + sSkratka);
  NastavKody(kody);
  const QString sPole = pEdit->Link().FieldName();
  QAction* pTlacidlo =
      pEdit->addAction(pEdit->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
  // A field KOD_DPH gives the button name btnKod_dph.
  pTlacidlo->setObjectName(QStringLiteral("btn") + sPole.left(1).toUpper() + sPole.mid(1).toLower());
  pTlacidlo->setToolTip(sTip);
  connect(pTlacidlo, &QAction::triggered, this, &TSYS_PonukaKodov::Otvor);
  pEdit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pEdit, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { popup(this->pEdit->mapToGlobal(p)); });
}

void TSYS_PonukaKodov::NastavKody(const TSYS_ComboColumn& kody) {
  // Clearing deletes the old items, which the menu owns, and their connections with them.
  clear();
  for (const TSYS_ComboItem& k : kody.aItems) {
    const QString sKod = k.vValue.toString();
    QAction* p = addAction(QLatin1Char('&') + k.sText);
    p->setObjectName(QStringLiteral("mni") + sSkratka + sKod);
    // The code is captured by value, so the item doesn't depend on kody outliving this call.
    connect(p, &QAction::triggered, this, [this, sKod] { Vyber(sKod); });
  }
}

void TSYS_PonukaKodov::Otvor() { popup(pEdit->mapToGlobal(QPoint(pEdit->width() - 10, pEdit->height() - 10))); }

void TSYS_PonukaKodov::Vyber(const QString& sKod) {
  // When the link refuses the change, the edit's text stays untouched.
  if (!pEdit->Link().BeginChange())
    return;
  pEdit->setText(sKod);
  pEdit->Link().Leave();
  pEdit->setFocus(Qt::OtherFocusReason);
}
