/*
 * Builds a whole review form from a TPopis and keeps its totals current. The constructor walks the
 * sections and has Castka create an edit for each row, which registers it in aSumy and connects it
 * to edtSuma0101Change. From then on amounts are read and written by row index through Suma and
 * NastavSumu. The description is held by reference, so it must outlive the form.
 */
#include "reports/tax/MZD_HlasenieVstZaklad.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

TMZD_HlasenieVstZaklad::TMZD_HlasenieVstZaklad(const TPopis& popis, QWidget* pParent)
    : TMZD_VstupPrehladu(popis.sMeno, "Hlásenie o vyúčtovaní dane", pParent), popis(popis) {
  QWidget* pPlocha = Plocha(pHlavny);
  auto* g = new QGridLayout(pPlocha);
  int r = 0;
  for (const TSekcia& s : popis.aSekcie) {
    QLabel* pNadpis = Tucny(S(s.sNazov), pPlocha);
    if (!lblTitle) {
      lblTitle = pNadpis;
      lblTitle->setObjectName(S("lblTitle"));
      lblTitle->setText(lblTitle->text() + S(" (za rok ") + SYS_Global->sRok + u')');
    }
    g->addWidget(pNadpis, r++, 0, 1, 6);
    // Rows per column, rounded up: rows 13 to 18 in two columns give (5 + 2) / 2 = 3. Index 16
    // then falls in column 1 at the section's first line.
    const int nNaStlpec = (s.nDo - s.nOd + s.nStlpcov) / s.nStlpcov;
    for (int n = s.nOd; n <= s.nDo; ++n) {
      const int nStlpec = (n - s.nOd) / nNaStlpec, nRiadok = r + (n - s.nOd) % nNaStlpec;
      // With nPismena 13, index 12 shows as "12" and index 13 as "A".
      const QString sCislo = n < popis.nPismena ? QString::number(n) : QString(QChar(u'A' + n - popis.nPismena));
      QString sText = S("Riadok %1.").arg(sCislo);
      if (popis.nRozdiel > 0 && n == popis.nRozdiel)
        sText += S(" (- )");
      if (popis.nRozdiel > 0 && n == popis.nRozdiel + 1)
        sText += S(" (+)");
      // Every column of a section takes three grid columns: the label, the edit, and a third that
      // row "1a." uses.
      g->addWidget(new QLabel(sText, pPlocha), nRiadok, 3 * nStlpec);
      g->addWidget(Castka(pPlocha, n), nRiadok, 3 * nStlpec + 1);
      if (popis.bRiadok1a && n == 1) {
        auto* pVedla = new QHBoxLayout;
        pVedla->addWidget(new QLabel(S("1a."), pPlocha));
        pVedla->addWidget(Castka(pPlocha, nRiadok1a));
        g->addLayout(pVedla, nRiadok, 3 * nStlpec + 2);
      }
    }
    r += nNaStlpec;
  }
  g->setRowStretch(r, 1);
  Dokonci();
  resize(640, 620);
}

TSYS_CurrencyEdit* TMZD_HlasenieVstZaklad::Castka(QWidget* pRodic, int nRiadok) {
  auto* p = new TSYS_CurrencyEdit(pRodic);
  p->setObjectName(S("edtSuma01%1").arg(nRiadok, 2, 10, QLatin1Char('0')));
  connect(p, &TSYS_CurrencyEdit::ValueChanged, this, &TMZD_HlasenieVstZaklad::edtSuma0101Change);
  aSumy.insert(nRiadok, p);
  return p;
}

// A row without an edit reads as Currency(), so a total may name a row the form lacks.
Currency TMZD_HlasenieVstZaklad::Suma(int nRiadok) const {
  const TSYS_CurrencyEdit* p = aSumy.value(nRiadok);
  return p ? p->Value() : Currency();
}

void TMZD_HlasenieVstZaklad::NastavSumu(int nRiadok, const Currency& n) {
  if (TSYS_CurrencyEdit* p = aSumy.value(nRiadok))
    p->SetValue(n);
}

void TMZD_HlasenieVstZaklad::edtSuma0101Change() {
  Spocitaj(
      popis.aSucty, [this](int n) { return Suma(n); }, [this](int n, const Currency& c) { NastavSumu(n, c); },
      [this] {
        if (popis.nRozdiel <= 0)
          return;
        // This must follow the totals, because the first of the two rows is itself a total. With
        // 100 in row 7 and 130 in row 8, d is -30: row 9 gets 30 and row 10 gets zero.
        const Currency d = Suma(popis.nRozdiel - 2) - Suma(popis.nRozdiel - 1);
        // Both rows are written each time, so a change of sign clears the row filled before, and a
        // difference of zero clears both.
        NastavSumu(popis.nRozdiel, d < Currency() ? -d : Currency());
        NastavSumu(popis.nRozdiel + 1, d > Currency() ? d : Currency());
      });
}
