/*
 * Fetches the two periods' amounts of the profit and loss statement and sends them out one of two
 * ways, as e-filing XML or as a printed form. FRun and btnExportClick both end in
 * SpracujVysledovku, which reads the header, has the two amount arrays filled and hands them to
 * Xml or Fdf. Those two are static and work from their arguments alone. Both index the arrays by
 * the form's own row number, from 1 to nPoslednyRiadok.
 */
#include "reports/statements/REP_VysledovkaForm.h"

#include "system/core/files/SYS_FdfSubor.h"
#include "reports/statements/REP_UvpodVykaz.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

namespace {

constexpr int nPoslednyRiadok = 61;

const TREP_VykazForm::TOvladace& Ovladace() {
  static const TREP_VykazForm::TOvladace o{"cmbV_Mesiac", "cmbVP_Mesiac", "cmbV_Zav1", "cmbV_Zav2",
                                           {QStringLiteral("zostavená"), QStringLiteral("schválená")}, QString(),
                                           "edtV_Zostaveny", "edtV_Schvaleny", "chkBez", false, true, false};
  return o;
}

} // namespace

TREP_VysledovkaForm::TREP_VysledovkaForm()
    : TREP_VykazForm(QStringLiteral("Výkaz ziskov a strát (Úč POD 2-01)"), Ovladace()) {}

// The statement is processed only when the base's FRun returned true; otherwise && stops there and
// false goes back.
bool TREP_VysledovkaForm::FRun() { return TREP_VykazForm::FRun() && SpracujVysledovku(false); }

void TREP_VysledovkaForm::btnExportClick() {
  // A year text that is no number gives 0 here, so it exports nothing either.
  if (SYS_Global->sRok.toInt() > 2010)
    SpracujVysledovku(true);
}

bool TREP_VysledovkaForm::SpracujVysledovku(bool bExport) {
  return Spracuj([&] {
    const TREP_HlavickaVykazu h = Hlavicka();
    aCurrency aBezne, aPred;
    // A failed calculation throws before any output is begun, so neither an XML file nor a print
    // comes from half-filled arrays.
    if (!GenerujVysledovku(h.nMesiac, h.nMesiacPred, aBezne, aPred))
      throw EKolmar(QStringLiteral("Chyba pri spracovaní výsledovky, kontrolujte prosím konfiguráciu zostavy !"));
    if (bExport) {
      QString sSubor = XmlExportSubor(QStringLiteral("uvpod2_2011"), QDate::currentDate());
      ExportXml(sSubor, Xml(h, aBezne, aPred), QStringLiteral("UVPOD2-11"), EDaneMode());
      return;
    }
    TSYS_FormularStrana strana = REP_Uvpod::Strana(windowTitle(), h);
    REP_Uvpod::RiadkyVysledovky(strana, nZlozkaVysledovky, nPoslednyRiadok, aBezne, aPred);
    TlacFormulara({{REP_Uvpod::FdfSubor(QStringLiteral("uvpod2"), h.nRok), Fdf(h, Jazyk(), aBezne, aPred),
                    REP_Uvpod::PdfFormular(QStringLiteral("uvpod2"), h.nRok, Jazyk())}},
                  strana);
  });
}

// Row 6 starts at 3411 and each row takes two numbers, so cell 2 of row 6 is 3412 and row 61 has
// 3411 + 2 * 55 = 3521 and 3522. Row 1 goes on from there with 3523. Element 0 of the table only
// fills the place of a row that does not exist; r must be at least 1.
int TREP_VysledovkaForm::Ukazovatel(int r, int s) {
  // Rows 1, 2 and 5 were added to the form after the others were numbered.
  static const int aPrve[6] = {0, 3523, 3525, 3405, 3407, 3527};
  return (r <= 5 ? aPrve[r] : 3411 + 2 * (r - 6)) + (s - 1);
}

QStringList TREP_VysledovkaForm::Xml(const TREP_HlavickaVykazu& h, const aCurrency& aBezne, const aCurrency& aPred) {
  TSYS_XmlRiadky x(true);
  REP_Uvpod::XmlHlavicka(x, h);
  x.Hlbka(0).Zaciatok(QStringLiteral("telo"));
  for (int r = 1; r <= nPoslednyRiadok; ++r) {
    const QString sRiadok = u'r' + DveCislice(r);
    x.Zaciatok(sRiadok);
    x.Prvok(QStringLiteral("s1"), SumaVykazu(aBezne[r]), QStringLiteral("ukazovatel=\"%1\"").arg(Ukazovatel(r, 1)));
    x.Prvok(QStringLiteral("s2"), SumaVykazu(aPred[r]), QStringLiteral("ukazovatel=\"%1\"").arg(Ukazovatel(r, 2)));
    x.Koniec(sRiadok);
  }
  x.Koniec(QStringLiteral("telo"));
  return x.Riadky();
}

QByteArray TREP_VysledovkaForm::Fdf(const TREP_HlavickaVykazu& h, const QString& sJazyk, const aCurrency& aBezne,
                                    const aCurrency& aPred) {
  TSYS_FdfSubor f;
  REP_Uvpod::FdfHlavicka(f, h);
  for (int r = 1; r <= nPoslednyRiadok; ++r)
    f.Pole(u'r' + DveCislice(r) + QStringLiteral("_1"), SumaVykazu(aBezne[r]))
        .Pole(u'r' + DveCislice(r) + QStringLiteral("_2"), SumaVykazu(aPred[r]));
  // The PDF named inside the FDF comes from the same PdfFormular call as the one given to
  // TlacFormulara, so year and language must agree in both places.
  return f.Tlac(QStringLiteral("        "))
      .Obsah(REP_Uvpod::PdfFormular(QStringLiteral("uvpod2"), h.nRok, sJazyk),
                 QStringLiteral("<44b17025f3b6a2e62cc72e523924e65d><30cdb3334b22c50b5d9bd4f2d4345d22>"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_VysledovkaForm);
