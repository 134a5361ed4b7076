#include "reports/vat/REP_DPH_PriznanieVST.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int nSirkaEditu = 133, nVyskaEditu = 21;

Currency Kladne(const Currency& n) { return n > Currency() ? n : Currency(); }

void Tucne(QWidget* p) {
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
}

} // namespace

TREP_DPH_PriznanieVST::TREP_DPH_PriznanieVST(const TREP_DPH_PopisVST& popis, QWidget* pParent)
    : TSYS_BaseForm(pParent), popis(popis) {
  setWindowTitle(QStringLiteral("Priznanie DPH"));
  // A fixed border with the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setObjectName(QLatin1String(popis.sMeno));
  setFixedSize(popis.velkost);
  // The rows' texts are laid out for a small font of 8 points.
  if (popis.bTahoma) {
    setFont(QFont(QStringLiteral("Tahoma"), 8));
  } else {
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
  }
  if (popis.aRiadky.empty())
    return;
  Riadky();
  Dokonci();
  PravaStrana2012();
}

TSYS_CurrencyEdit* TREP_DPH_PriznanieVST::Edit(const QString& sMeno) const {
  for (TSYS_CurrencyEdit* p : aEdity)
    if (p->objectName() == sMeno)
      return p;
  return nullptr;
}

Currency TREP_DPH_PriznanieVST::Hodnota(const QString& sMeno) const {
  const TSYS_CurrencyEdit* p = Edit(sMeno);
  if (!p)
    throw EKolmar(QStringLiteral("Riadok %1 nie je vo formulári priznania DPH !").arg(sMeno));
  return p->Value();
}

void TREP_DPH_PriznanieVST::Nastav(const QString& sMeno, const Currency& nHodnota) {
  TSYS_CurrencyEdit* p = Edit(sMeno);
  if (!p)
    throw EKolmar(QStringLiteral("Riadok %1 nie je vo formulári priznania DPH !").arg(sMeno));
  p->SetValue(nHodnota);
}

void TREP_DPH_PriznanieVST::Nuluj() {
  for (TSYS_CurrencyEdit* p : aEdity)
    p->SetValue(Currency());
}

QStringList TREP_DPH_PriznanieVST::Mena() const {
  QStringList a;
  for (const TSYS_CurrencyEdit* p : aEdity)
    a << p->objectName();
  return a;
}

TSYS_CurrencyEdit* TREP_DPH_PriznanieVST::Castka(const QString& sNazov, int x, int y, TDruh nDruh, bool bTucny) {
  auto* p = new TSYS_CurrencyEdit(pPlocha);
  p->setObjectName(sNazov);
  p->setGeometry(x, y, nSirkaEditu, nVyskaEditu);
  p->setEnabled(nDruh == TDruh::Povoleny);
  // A closed line stays greyed, but its amount is read as well as a typed one.
  QPalette paleta = p->palette();
  paleta.setColor(QPalette::Disabled, QPalette::Text, paleta.color(QPalette::Active, QPalette::Text));
  p->setPalette(paleta);
  // A sub-line's code is 9, its main line and the place of its letter: R9011 is 01a.
  const QString sRiadok =
      sNazov.size() == 5 ? sNazov.mid(2, 2) + QChar(u'a' + sNazov.at(4).digitValue() - 1) : sNazov.mid(1);
  auto* pStitok = new QLabel(QStringLiteral("r. ") + sRiadok, pPlocha);
  pStitok->setGeometry(x - nOdstupStitku, y, nOdstupStitku - 2, nVyskaEditu);
  if (bTucny) {
    Tucne(p);
    if (bTucneStitky)
      Tucne(pStitok);
  }
  aEdity << p;
  return p;
}

void TREP_DPH_PriznanieVST::Riadky() {
  int y = 4, n = 1;
  for (const TREP_DPH_PopisVST::TRiadok& r : popis.aRiadky) {
    const bool bZaklad = r.nStlpce != TREP_DPH_PopisVST::TStlpce::Dan;
    const bool bDan = r.nStlpce != TREP_DPH_PopisVST::TStlpce::Zaklad;
    const int nZaklad = bZaklad ? n++ : 0;
    Riadok(r, y, bZaklad ? TREP_DPH_PopisVST::Meno(nZaklad) : QString(),
           bDan ? TREP_DPH_PopisVST::Meno(n++) : QString());
    y += bZaklad && nZaklad == popis.nMedzera ? 24 : 20;
  }
}

void TREP_DPH_PriznanieVST::Riadok(const TREP_DPH_PopisVST::TRiadok& r, int y, const QString& sZaklad,
                                   const QString& sDan) {
  constexpr int nZaklad = 264, nDan = 432;
  const int nPrvy = sZaklad.isEmpty() ? nDan : nZaklad;
  const QString sText = QString::fromUtf8(r.sText);
  if (!sText.isEmpty()) {
    auto* pText = new QLabel(sText, pPlocha);
    pText->setGeometry(r.nText, y, nPrvy - nOdstupStitku - r.nText - 4, nVyskaEditu);
    if (r.bTucny)
      Tucne(pText);
    // A text wider than its place takes a smaller point, and is read whole in its tip.
    QFont f = pText->font();
    while (QFontMetrics(f).horizontalAdvance(sText) > pText->width() && f.pointSize() > 6)
      f.setPointSize(f.pointSize() - 1);
    pText->setFont(f);
    pText->setToolTip(sText);
  }
  if (!sZaklad.isEmpty())
    Castka(sZaklad, nZaklad, y, r.nDruh, false);
  if (!sDan.isEmpty())
    Castka(sDan, nDan, y, r.nDruh, r.bTucny);
}

void TREP_DPH_PriznanieVST::Dokonci() {
  // Made after the edits, so that the focus chain begins with the first open line.
  btnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&Ok"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setDefault(true);
  connect(btnOk, &QPushButton::clicked, this, &TREP_DPH_PriznanieVST::btnOkClick);
  chkPodm = new QCheckBox(this);
  chkPodm->setObjectName(QStringLiteral("chkPodm"));
  QWidget* pPredosly = nullptr;
  for (TSYS_CurrencyEdit* p : aEdity) {
    connect(p, &TSYS_CurrencyEdit::ValueChanged, this, [this] { Prepocet(); });
    if (pPredosly)
      setTabOrder(pPredosly, p);
    pPredosly = p;
  }
  if (pPredosly)
    setTabOrder(pPredosly, btnOk);
  setTabOrder(btnOk, chkPodm);
}

Currency TREP_DPH_PriznanieVST::Suma(int n) const { return Hodnota(TREP_DPH_PopisVST::Meno(n)); }

void TREP_DPH_PriznanieVST::NastavSumu(int n, const Currency& nHodnota) {
  Nastav(TREP_DPH_PopisVST::Meno(n), nHodnota);
}

void TREP_DPH_PriznanieVST::Prepocet() {
  // The assignments below change edits and so call back; one complete run gives
  // the values, the nested calls would only repeat it.
  if (bPocita)
    return;
  bPocita = true;
  const TREP_DPH_PopisVST::TVypocet& v = popis.vypocet;
  Currency nDan;
  for (const int n : v.aDane)
    nDan += Suma(n);
  NastavSumu(v.nDanCelkom, nDan);
  Currency nSaldo;
  for (const int n : v.aSaldo)
    nSaldo += n < 0 ? -Suma(-n) : Suma(n);
  NastavSumu(v.nVlastna, Kladne(nSaldo));
  NastavSumu(v.nNadmerny, Kladne(-nSaldo));
  // The set-off never exceeds the liability and is never negative.
  if (Suma(v.nOdpocet) > Suma(v.nVlastna))
    NastavSumu(v.nOdpocet, Suma(v.nVlastna));
  if (Suma(v.nOdpocet) < Currency())
    NastavSumu(v.nOdpocet, Currency());
  NastavSumu(v.nUhrada, Kladne(Suma(v.nVlastna) - Suma(v.nOdpocet)));
  if (v.nVlastnaUpravena)
    Preddavok();
  bPocita = false;
}

void TREP_DPH_PriznanieVST::Preddavok() {
  const TREP_DPH_PopisVST::TVypocet& v = popis.vypocet;
  bool bPlati = Suma(v.nVlastnaUpravena) != Currency();
  if (v.nPreddavok) {
    const Currency nPreddavok = Suma(v.nPreddavok);
    bPlati = nPreddavok != Currency();
    NastavSumu(v.nVlastnaUpravena, bPlati ? Kladne(Suma(v.nVlastna) - nPreddavok) : Currency());
    NastavSumu(v.nNadmernyUpraveny,
               bPlati && Suma(v.nNadmerny) != Currency() ? Kladne(Suma(v.nNadmerny) + nPreddavok) : Currency());
  }
  // An advance that covers the whole liability leaves nothing to pay, not the
  // liability once more.
  if (bPlati)
    NastavSumu(v.nUhrada, Kladne(Suma(v.nVlastnaUpravena) - Suma(v.nOdpocet)));
}

void TREP_DPH_PriznanieVST::PravaStrana2012() {
  auto* pCiara = new QFrame(this);
  pCiara->setFrameShape(QFrame::VLine);
  pCiara->setFrameShadow(QFrame::Sunken);
  pCiara->setGeometry(574, 4, 2, popis.nCiara);
  chkPodm->setText(QStringLiteral("splnenie podmienok\npodľa § 79 ods. 2\nzákona"));
  chkPodm->setGeometry(578, 448, 127, 48);
  // Its three lines fit the narrow place beside the results in a point smaller.
  QFont f = chkPodm->font();
  f.setPointSize(7);
  chkPodm->setFont(f);
  btnOk->setGeometry(588, 540, 109, 25);
}

void TREP_DPH_PriznanieVST::btnOkClick() {
  Prepocet();
  accept();
}
