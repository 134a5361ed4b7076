/*
 * Gives the statement dialogs their frame and their routine for totals. The constructor makes the
 * main layout, Plocha adds a scroll box for the rows to the layout it is given, and Dokonci,
 * called after that, puts the OK button at the bottom. Spocitaj reads and sets amounts through
 * callbacks, so it doesn't depend on how a dialog stores them.
 */
#include "reports/tax/MZD_VstupPrehladu.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TMZD_VstupPrehladu::TMZD_VstupPrehladu(const char* sMeno, const char* sTitulok, QWidget* pParent)
    : TSYS_BaseForm(pParent), pHlavny(new QVBoxLayout(this)) {
  setObjectName(QLatin1String(sMeno));
  setWindowTitle(QString::fromUtf8(sTitulok));
}

QWidget* TMZD_VstupPrehladu::Plocha(QBoxLayout* l) {
  auto* pScroll = new QScrollArea(this);
  pScroll->setWidgetResizable(true);
  auto* pPlocha = new QWidget(pScroll);
  pScroll->setWidget(pPlocha);
  l->addWidget(pScroll, 1);
  return pPlocha;
}

void TMZD_VstupPrehladu::Dokonci() {
  auto* pSpodok = new QHBoxLayout;
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  pSpodok->addStretch();
  pSpodok->addWidget(btnOK);
  pSpodok->addStretch();
  pHlavny->addLayout(pSpodok);
}

void TMZD_VstupPrehladu::Spocitaj(const QList<TSucet>& aSucty, const std::function<Currency(int)>& fSuma,
                                  const std::function<void(int, const Currency&)>& fNastav,
                                  const std::function<void()>& fPotom) {
  // fNastav changes an amount and can lead back here through the edit's change signal; the flag
  // ends that nested call.
  if (bPocita)
    return;
  bPocita = true;
  // A total that adds up another one must stand after it in aSucty, or it would take in the old
  // value.
  for (const TSucet& s : aSucty) {
    Currency nSucet;
    for (int n : s.aCasti)
      nSucet += fSuma(n);
    fNastav(s.nRiadok, nSucet);
  }
  if (fPotom)
    fPotom();
  bPocita = false;
}

QLabel* TMZD_VstupPrehladu::Tucny(const QString& sText, QWidget* pRodic) {
  auto* p = new QLabel(sText, pRodic);
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  return p;
}
