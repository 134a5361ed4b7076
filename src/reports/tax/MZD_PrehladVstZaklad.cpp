/*
 * Builds a grid of twelve month columns by the rows of a description and shows just the months a
 * statement covers. The constructor creates the cells, filing their edits by month and row in the
 * hashes and the cells by month in aStlpce. Napln or NaplnDoMesiaca then hides the other columns
 * and fills the shown ones. A changed amount goes through edtSuma0101Change to the base's
 * Spocitaj, for that month only.
 */
#include "reports/tax/MZD_PrehladVstZaklad.h"

#include "payroll/setup/MZD_DenVyplaty.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const char* const aMesiace[] = {"Január", "Február", "Marec",     "Apríl",   "Máj",      "Jún",
                                "Júl",    "August",  "September", "Október", "November", "December"};

// Two digits keep the joined names unambiguous: month 3, row 12 gives "edtSuma0312".
QString Dve(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

TMZD_PrehladVstZaklad::TMZD_PrehladVstZaklad(const TPopis& popis, QWidget* pParent)
    : TMZD_VstupPrehladu(popis.sMeno, "Prehľad o zrazených preddavkoch", pParent), popis(popis) {
  QWidget* pPlocha = Plocha(pHlavny);
  auto* g = new QGridLayout(pPlocha);
  aStlpce.resize(12);
  for (int m = 1; m <= 12; ++m) {
    auto* p = new QLabel(S(aMesiace[m - 1]), pPlocha);
    g->addWidget(p, 0, m);
    aStlpce[m - 1] << p;
  }
  int r = 1;
  for (int n = 1; n <= popis.nRiadkov; ++n) {
    for (const TSekcia& s : popis.aSekcie)
      if (s.nOd == n) {
        g->addWidget(Tucny(S(s.sNazov), pPlocha), r++, 0, 1, 13);
      }
    // The letters start after the last numbered row: with nCiselnych = 11, row 12 gives u'A' + 12
    // - 11 - 1, which is A.
    const QString sRiadok = n <= popis.nCiselnych ? QString::number(n) : QString(QChar(u'A' + n - popis.nCiselnych - 1));
    g->addWidget(new QLabel(S("Riadok %1.").arg(sRiadok), pPlocha), r, 0);
    for (int m = 1; m <= 12; ++m) {
      // One widget holds the amount and its date, so hiding the cell hides both.
      auto* pBunka = new QWidget(pPlocha);
      auto* v = new QVBoxLayout(pBunka);
      v->setContentsMargins(0, 0, 0, 0);
      auto* pSuma = new TSYS_CurrencyEdit(pBunka);
      pSuma->setObjectName(S("edtSuma") + Dve(m) + Dve(n));
      connect(pSuma, &TSYS_CurrencyEdit::ValueChanged, this, [this, m] { edtSuma0101Change(m); });
      v->addWidget(pSuma);
      // The key is unique while row numbers stay below 100: month 3, row 12 is 312.
      aSumy.insert(m * 100 + n, pSuma);
      if (popis.aDatumy.contains(n)) {
        QLineEdit* pDatum = CreateTextEdit(pBunka, (S("edtDatum") + Dve(m) + Dve(n)).toLatin1().constData());
        pDatum->setPlaceholderText(S("dd.mm.rrrr"));
        v->addWidget(pDatum);
        aDatumy.insert(m * 100 + n, pDatum);
      }
      g->addWidget(pBunka, r, m);
      aStlpce[m - 1] << pBunka;
    }
    if (popis.bStitokVpravo)
      g->addWidget(new QLabel(S("Riadok %1.").arg(sRiadok), pPlocha), r, 13);
    ++r;
  }
  g->setRowStretch(r, 1);
  Dokonci();
  resize(620, 640);
}

void TMZD_PrehladVstZaklad::Napln(int nStvrtrok, int nRok, const QString& sDen,
                                  const std::function<Currency(int, int)>& fHodnota) {
  // The quarter's first month: quarter 2 gives 3 * 2 - 2 = 4, so months 4 to 6 are shown.
  const int nPrvy = 3 * nStvrtrok - 2;
  for (int m = 1; m <= 12; ++m) {
    const bool bStvrtrok = m >= nPrvy && m < nPrvy + 3;
    for (QWidget* p : aStlpce[m - 1])
      p->setVisible(bStvrtrok);
    if (!bStvrtrok)
      continue;
    for (int n = 1; n <= popis.nRiadkov; ++n)
      NastavSumu(m, n, fHodnota(m, n));
    for (int n : popis.aDatumy) {
      // With nDatumTohoMesiaca = 8, March's row 8 is dated in March and its other date rows in
      // April.
      const QDate d = n == popis.nDatumTohoMesiaca ? TMZD_DenVyplaty::Datum(sDen, nRok, m)
                                                   : TMZD_DenVyplaty::NasledujuciMesiac(sDen, nRok, m);
      aDatumy.value(m * 100 + n)->setText(d.toString(S("dd.MM.yyyy")));
    }
  }
}

// The month must be 1 to 12 and the row 1 to popis.nRiadkov, as another key yields a null pointer
// from the hash. Datum does check its pointer, because rows without a date edit are normal there.
Currency TMZD_PrehladVstZaklad::Suma(int nMesiac, int nRiadok) const {
  return aSumy.value(nMesiac * 100 + nRiadok)->Value();
}

void TMZD_PrehladVstZaklad::NastavSumu(int nMesiac, int nRiadok, const Currency& n) {
  aSumy.value(nMesiac * 100 + nRiadok)->SetValue(n);
}

QDate TMZD_PrehladVstZaklad::Datum(int nMesiac, int nRiadok) const {
  const QLineEdit* p = aDatumy.value(nMesiac * 100 + nRiadok);
  return p ? QDate::fromString(p->text().trimmed(), S("dd.MM.yyyy")) : QDate();
}

// The month's label, put first in its column, stands for the whole column. isHidden tells whether
// it was hidden explicitly; isVisible would also be false once the dialog itself is closed.
bool TMZD_PrehladVstZaklad::Zobrazeny(int nMesiac) const { return !aStlpce[nMesiac - 1].first()->isHidden(); }

void TMZD_PrehladVstZaklad::edtSuma0101Change(int nMesiac) {
  Spocitaj(
      popis.aSucty, [&](int n) { return Suma(nMesiac, n); },
      [&](int n, const Currency& c) { NastavSumu(nMesiac, n, c); });
}

// A month of 0 hides every column. Only amounts are set here; the date edits keep what they hold.
void TMZD_PrehladVstZaklad::NaplnDoMesiaca(int nMesiac, const std::function<Currency(int, int)>& fHodnota) {
  for (int m = 1; m <= 12; ++m) {
    for (QWidget* p : aStlpce[m - 1])
      p->setVisible(m <= nMesiac);
    if (m <= nMesiac)
      for (int n = 1; n <= popis.nRiadkov; ++n)
        NastavSumu(m, n, fHodnota(m, n));
  }
}
