#include "accounting/ledger/FNC_NastavOknoForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFNC_NastavOknoForm::TFNC_NastavOknoForm() {
  setObjectName(QStringLiteral("FNC_NastavOknoForm"));
  setWindowTitle(QStringLiteral("Nastavenie okien"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pLayout = new QVBoxLayout(PanelClient);
  QFont bold = font();
  bold.setBold(true);
  const QString aRiadky[] = {QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
                             QStringLiteral("Nasledujúca funkcia vymaže užívateľské nastavenia"),
                             QStringLiteral("formulárových (veľkosť, pozícia) a prehľadových (stľpce, poradie, šírka) okien."),
                             QStringLiteral("Skutočne chcete pokračovať ?")};
  for (const QString& s : aRiadky) {
    auto* p = new QLabel(s, PanelClient);
    p->setAlignment(Qt::AlignCenter);
    if (s.contains(QLatin1String("! ! !")))
      p->setFont(bold);
    pLayout->addWidget(p);
  }
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_NastavOknoForm);
