#include "accounting/ledger/FNC_UpravHlavnaKnihaForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFNC_UpravHlavnaKnihaForm::TFNC_UpravHlavnaKnihaForm() {
  setObjectName(QStringLiteral("FNC_UpravHlavnaKnihaForm"));
  setWindowTitle(QStringLiteral("Úprava hlavnej knihy"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pLayout = new QVBoxLayout(PanelClient);
  QFont bold = font();
  bold.setBold(true);
  const QString aRiadky[] = {QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
                             QStringLiteral("Nasledovná činnosť zruší nulové riadky"),
                             QStringLiteral("z hlavnej knihy za aktuálny rok !"),
                             QStringLiteral("Pred spustením tejto funkcie odporúčam"),
                             QStringLiteral("zálohovať všetky údaje !!!"),
                             QStringLiteral("POZOR !!!  NEVRATNÁ ČINNOSŤ !!!"),
                             QStringLiteral("Skutočne pokračovať ?")};
  for (const QString& s : aRiadky) {
    auto* p = new QLabel(s, PanelClient);
    p->setAlignment(Qt::AlignCenter);
    if (s.contains(QLatin1String("!!!")) || s.contains(QLatin1String("! ! !")))
      p->setFont(bold);
    pLayout->addWidget(p);
  }
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_UpravHlavnaKnihaForm);
