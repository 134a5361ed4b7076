/*
 * Produces the balance sheet of the working year, either as a printed form or as an e-filing XML
 * file. Both ways run through SpracujSuvahu: it reads the header, has GenerujSuvahu compute four
 * columns indexed by row number, and passes them to Xml or to Fdf and the page description. The
 * columns are already rounded to whole euros, so the writers only place and format them.
 */
#include "reports/statements/REP_SuvahaForm.h"

#include "system/core/files/SYS_FdfSubor.h"
#include "reports/statements/REP_UvpodVykaz.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

namespace {

// Up to row 65 a row shows gross, correction, net and previous period; the rows after it show only
// net and previous period.
constexpr int nPoslednyAktivny = 65, nPoslednyRiadok = 125;

const TREP_VykazForm::TOvladace& Ovladace() {
  static const TREP_VykazForm::TOvladace o{"cmbS_Mesiac", nullptr, "cmbS_Zav1", "cmbS_Zav2",
                                           {QStringLiteral("zostavená"), QStringLiteral("schválená")}, QString(),
                                           "edtS_Zostaveny", "edtS_Schvaleny", "chKBez", false, true, false};
  return o;
}

// Row 7 gives "007", as the XML element names and the form's field names need it.
QString Riadok3(int r) { return QString::number(r).rightJustified(3, u'0'); }

} // namespace

TREP_SuvahaForm::TREP_SuvahaForm() : TREP_VykazForm(QStringLiteral("Súvaha (Úč POD 1-01)"), Ovladace()) {}

bool TREP_SuvahaForm::FRun() { return TREP_VykazForm::FRun() && SpracujSuvahu(false); }

void TREP_SuvahaForm::btnExportClick() {
  // For 2010 and earlier the click does nothing and shows no message.
  if (SYS_Global->sRok.toInt() > 2010)
    SpracujSuvahu(true);
}

bool TREP_SuvahaForm::SpracujSuvahu(bool bExport) {
  return Spracuj([&] {
    TREP_HlavickaVykazu h = Hlavicka();
    aCurrency aBrutto, aKorekcia, aNetto, aPred;
    // False can leave half-computed columns, so the throw comes before anything is exported or
    // printed.
    if (!GenerujSuvahu(h.nMesiac, aBrutto, aKorekcia, aNetto, aPred))
      throw EKolmar(QStringLiteral("Chyba pri spracovaní súvahy, kontrolujte prosím konfiguráciu zostavy !"));
    if (bExport) {
      QString sSubor = XmlExportSubor(QStringLiteral("uvpod1_2011"), QDate::currentDate());
      ExportXml(sSubor, Xml(h, aBrutto, aKorekcia, aNetto, aPred), QStringLiteral("UVPOD1-11"), EDaneMode());
      return;
    }
    TSYS_FormularStrana strana = REP_Uvpod::Strana(windowTitle(), h);
    REP_Uvpod::RiadkySuvahy(strana, nZlozkaSuvahy, nPoslednyAktivny, h.nRok >= 2011 ? nPoslednyRiadok : 123, aBrutto,
                            aKorekcia, aNetto, aPred);
    TlacFormulara({{REP_Uvpod::FdfSubor(QStringLiteral("uvpod1"), h.nRok),
                    Fdf(h, Jazyk(), aBrutto, aKorekcia, aNetto, aPred),
                    REP_Uvpod::PdfFormular(QStringLiteral("uvpod1"), h.nRok, Jazyk())}},
                  strana);
  });
}

QStringList TREP_SuvahaForm::Xml(const TREP_HlavickaVykazu& h, const aCurrency& aBrutto, const aCurrency& aKorekcia,
                                 const aCurrency& aNetto, const aCurrency& aPred) {
  // With true every text is written in a CDATA section.
  TSYS_XmlRiadky x(true);
  REP_Uvpod::XmlHlavicka(x, h);
  x.Hlbka(0).Zaciatok(QStringLiteral("telo"));
  // The cells are numbered through the whole file, from 4301.
  int nUkazovatel = 4301;
  // Each call takes the next number, so the order of the calls is part of the file's format: row 1
  // gets 4301 to 4304, row 65 ends with 4560, row 66 gets 4561 and 4562, and row 125 ends with
  // 4680. A skipped or added cell would shift all later numbers.
  const auto bunka = [&](int s, const Currency& c) {
    x.Prvok(QStringLiteral("s%1").arg(s), SumaVykazu(c), QStringLiteral("ukazovatel=\"%1\"").arg(nUkazovatel++));
  };
  for (int r = 1; r <= nPoslednyRiadok; ++r) {
    const QString sRiadok = u'r' + Riadok3(r);
    x.Zaciatok(sRiadok);
    if (r <= nPoslednyAktivny) {
      bunka(1, aBrutto[r]);
      bunka(2, aKorekcia[r]);
      bunka(3, aNetto[r]);
      bunka(4, aPred[r]);
    } else {
      bunka(5, aNetto[r]);
      bunka(6, aPred[r]);
    }
    x.Koniec(sRiadok);
  }
  x.Koniec(QStringLiteral("telo"));
  return x.Riadky();
}

QByteArray TREP_SuvahaForm::Fdf(const TREP_HlavickaVykazu& h, const QString& sJazyk, const aCurrency& aBrutto,
                                const aCurrency& aKorekcia, const aCurrency& aNetto, const aCurrency& aPred) {
  TSYS_FdfSubor f;
  REP_Uvpod::FdfHlavicka(f, h);
  for (int r = 1; r <= nPoslednyAktivny; ++r)
    f.Pole(Riadok3(r) + QStringLiteral("_1_1"), SumaVykazu(aBrutto[r]))
        .Pole(Riadok3(r) + QStringLiteral("_1_2"), SumaVykazu(aKorekcia[r]))
        .Pole(Riadok3(r) + QStringLiteral("_2"), SumaVykazu(aNetto[r]))
        .Pole(Riadok3(r) + QStringLiteral("_3"), SumaVykazu(aPred[r]));
  // The form of the years before 2011 ends with row 123.
  const int nPosledny = h.nRok >= 2011 ? nPoslednyRiadok : 123;
  // Row 66 fills "066_4" and "066_5". For 2010 the loop stops at 123, so amounts in rows 124 and
  // 125 are not passed to the form.
  for (int r = nPoslednyAktivny + 1; r <= nPosledny; ++r)
    f.Pole(Riadok3(r) + QStringLiteral("_4"), SumaVykazu(aNetto[r]))
        .Pole(Riadok3(r) + QStringLiteral("_5"), SumaVykazu(aPred[r]));
  return f.Tlac(QStringLiteral("        "))
      .Obsah(REP_Uvpod::PdfFormular(QStringLiteral("uvpod1"), h.nRok, sJazyk),
                 QStringLiteral("<44b17025f3b6a2e62cc72e523924e65d><6b0740370c3e7fa74a0941f180bc468b>"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_SuvahaForm);
