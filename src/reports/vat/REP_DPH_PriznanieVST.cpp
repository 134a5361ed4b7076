#include "reports/vat/REP_DPH_PriznanieVST.h"

#include "system/core/SYS_Error.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int nSirkaEditu = 133, nVyskaEditu = 21;

void Tucne(QWidget* p) {
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
}

} // namespace

TREP_DPH_PriznanieVST::TREP_DPH_PriznanieVST(QWidget* pParent) : QDialog(pParent) {
  setWindowTitle(QStringLiteral("Priznanie DPH"));
  // A fixed border with the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // The rows' texts are laid out for a small font of 8 points.
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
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

TSYS_CurrencyEdit* TREP_DPH_PriznanieVST::Castka(const char* sMeno, int x, int y, TDruh nDruh, bool bTucny) {
  auto* p = new TSYS_CurrencyEdit(pPlocha);
  const QString sNazov = QLatin1String(sMeno);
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

void TREP_DPH_PriznanieVST::Riadky2012(std::span<const TRiadokFormy> aRiadky, const char* sMedzera) {
  const TStlpce stlpce{264, 432};
  int y = 4;
  for (const TRiadokFormy& r : aRiadky) {
    Riadok(stlpce, y, QString::fromUtf8(r.sText), r.nText, r.sZaklad, r.sDan, r.nDruh, r.bTucny);
    y += sMedzera && r.sZaklad && qstrcmp(r.sZaklad, sMedzera) == 0 ? 24 : 20;
  }
}

void TREP_DPH_PriznanieVST::Riadok(const TStlpce& stlpce, int y, const QString& sText, int nText, const char* sZaklad,
                                   const char* sDan, TDruh nDruh, bool bTucny) {
  const int nPrvy = sZaklad ? stlpce.nZaklad : stlpce.nDan;
  if (!sText.isEmpty()) {
    auto* pText = new QLabel(sText, pPlocha);
    pText->setGeometry(nText, y, nPrvy - nOdstupStitku - nText - 4, nVyskaEditu);
    if (bTucny)
      Tucne(pText);
    // A text wider than its place takes a smaller point, and is read whole in its tip.
    QFont f = pText->font();
    while (QFontMetrics(f).horizontalAdvance(sText) > pText->width() && f.pointSize() > 6)
      f.setPointSize(f.pointSize() - 1);
    pText->setFont(f);
    pText->setToolTip(sText);
  }
  if (sZaklad)
    Castka(sZaklad, stlpce.nZaklad, y, nDruh, false);
  if (sDan)
    Castka(sDan, stlpce.nDan, y, nDruh, bTucny);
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

void TREP_DPH_PriznanieVST::Vysledok(const Currency& nSaldo, const TVysledok& r) {
  const auto hodnota = [this](const char* s) { return Hodnota(QLatin1String(s)); };
  Nastav(QLatin1String(r.sVlastna), nSaldo > Currency() ? nSaldo : Currency());
  Nastav(QLatin1String(r.sNadmerny), nSaldo < Currency() ? -nSaldo : Currency());
  // The set-off never exceeds the liability and is never negative.
  if (hodnota(r.sOdpocet) > hodnota(r.sVlastna))
    Nastav(QLatin1String(r.sOdpocet), hodnota(r.sVlastna));
  if (hodnota(r.sOdpocet) < Currency())
    Nastav(QLatin1String(r.sOdpocet), Currency());
  const Currency nUhrada = hodnota(r.sVlastna) - hodnota(r.sOdpocet);
  Nastav(QLatin1String(r.sUhrada), nUhrada > Currency() ? nUhrada : Currency());
}

void TREP_DPH_PriznanieVST::PravaStrana2012(int nCiara) {
  auto* pCiara = new QFrame(this);
  pCiara->setFrameShape(QFrame::VLine);
  pCiara->setFrameShadow(QFrame::Sunken);
  pCiara->setGeometry(574, 4, 2, nCiara);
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
