/*
 * Shows the warning that comes before marked documents are stored in the database, an action that
 * cannot be undone. It only sets texts and the look of the dialog; the storing is not done here.
 */
#include "codelists/FNC_DokumentDoDBForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFNC_DokumentDoDBForm::TFNC_DokumentDoDBForm() {
  setObjectName(QStringLiteral("FNC_DokumentDoDBForm"));
  setWindowTitle(QStringLiteral("Dodatočné uloženie dokumentov do DB"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pLayout = new QVBoxLayout(PanelClient);
  QFont bold = font();
  bold.setBold(true);
  const QString aRiadky[] = {QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
                             QStringLiteral("Nasledovná činnosť dodatočne uloží všetky označné"),
                             QStringLiteral("dokumenty do databázy !"), QStringLiteral("POZOR !!!  NEVRATNÁ ČINNOSŤ !!!"),
                             QStringLiteral("Skutočne pokračovať ?")};
  for (const QString& s : aRiadky) {
    auto* p = new QLabel(s, PanelClient);
    p->setAlignment(Qt::AlignCenter);
    // Bold is chosen by the wording: the first line has the spaced marks, the fourth starts with
    // POZOR. Rewording either one can lose its bold type.
    if (s.contains(QLatin1String("! ! !")) || s.startsWith(QLatin1String("POZOR")))
      p->setFont(bold);
    pLayout->addWidget(p);
  }
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_DokumentDoDBForm);
