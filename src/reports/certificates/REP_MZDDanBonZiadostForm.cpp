/*
 * Prints the employer's request for the part of the tax bonus that the withheld tax does not
 * cover. FRun takes the range of months from the parameters, Mesiace reads the firm's totals for
 * each month, Sumy reduces them to three amounts, and these go into either the regular or the
 * corrective set of the template's variables. The comparison is made month by month, so the months
 * must not be added up before Sumy.
 */
#include "reports/certificates/REP_MZDDanBonZiadostForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <map>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const TREP_MZDParamForm::TPopis popisZiadosti{"TREP_MZDDanBonZiadostForm", "Daňový bonus - žiadosť",
                                              TREP_MZDParamForm::TObdobie::Rozsah, false, false, false, false, false};

} // namespace

TREP_MZDDanBonZiadostForm::TREP_MZDDanBonZiadostForm() : TREP_MZDParamForm(popisZiadosti) {
  Riadok(S("Zostava:"), cmbZostava = CreateComboBox(PanelClient, "cmbZostava", {}));
  Riadok(S("Daňový úrad:"), edtUrad = CreateTextEdit(PanelClient, "edtUrad"));
  Riadok(S("Adresa DÚ:"), edtUlica = CreateTextEdit(PanelClient, "edtUlica"));
  Riadok(QString(), edtObec = CreateTextEdit(PanelClient, "edtObec"));
}

bool TREP_MZDDanBonZiadostForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_MZDParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The items are cleared first so that another FInit does not double them. FRun recognises the
  // corrective request by index 1, so the order of the two matters.
  cmbZostava->clear();
  cmbZostava->addItems({S("Riadna"), S("Opravná")});
  cmbZostava->setCurrentIndex(0);
  return true;
}

// Each month stands alone: tax left over in one does not cover the bonus of another. B 300, D 200,
// Z 50 gives 250 covered and 50 left; a second month with B 100, D 400, Z 0 is covered whole. The
// result is 400, 350 and 50, and the first amount always equals the sum of the other two.
std::array<Currency, 3> TREP_MZDDanBonZiadostForm::Sumy(const QList<TMesiac>& aMesiace) {
  std::array<Currency, 3> a{};
  for (const TMesiac& m : aMesiace) {
    // The outer max keeps the cover from falling below 0 when the deductions outweigh the tax:
    // with D 20 and Z -50 nothing is covered and the whole B is left.
    const Currency nKryje = std::max(std::min(m.B, m.D + m.Z), Currency());
    a[0] += m.B;
    a[1] += nKryje;
    a[2] += m.B - nKryje;
  }
  // With nothing left to claim, the bonus and its covered part are cleared too, so the print shows
  // zeros throughout.
  if (a[2] == Currency())
    a = {};
  return a;
}

QList<TREP_MZDDanBonZiadostForm::TMesiac> TREP_MZDDanBonZiadostForm::Mesiace(int nRok, int nOd, int nDo) {
  TSYS_Params p{{S("rok"), nRok}, {S("od"), nOd}, {S("do"), nDo}};
  // Keyed by month, so the list returned is in month order. A month without computed payroll is
  // not in it at all.
  std::map<int, TMesiac> mesiace;
  auto q = Otvor(S("SELECT v.mesiac, sum(coalesce(v.bondan, 0)) AS b, sum(coalesce(v.dan, 0)) AS d "
                   "FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                   "WHERE s.rok = :rok AND v.mesiac BETWEEN :od AND :do GROUP BY v.mesiac ORDER BY v.mesiac"),
                 p);
  for (q->First(); !q->Eof(); q->Next()) {
    TMesiac& m = mesiace[q->FieldByName(S("mesiac")).AsInteger()];
    m.B = q->FieldByName(S("b")).AsCurrency();
    m.D = q->FieldByName(S("d")).AsCurrency();
  }
  // The deductions of the settlement and of the premium count in the month they were
  // put into, never in every month of the period.
  QList<int> aDruhy;
  auto k = Otvor(S("SELECT dmroczuc, dmpremia FROM ksz.mzd_konfig_prikaz WHERE rok = :rok"), TSYS_Params{{S("rok"), nRok}});
  for (const char* s : {"dmroczuc", "dmpremia"}) {
    // A year without configuration, or a code of 0, means that this deduction is not used; with
    // neither in use the second query is skipped and Z stays 0.
    const int n = k->Eof() ? 0 : k->FieldByName(S(s)).AsInteger();
    if (n != 0)
      aDruhy << n;
  }
  if (!aDruhy.isEmpty() && !mesiace.empty()) {
    QStringList aId;
    for (int n : aDruhy)
      aId << QString::number(n);
    // The codes travel as one array literal which the query casts to integer[]. Should both codes
    // be the same, ANY still counts each deduction line once.
    p.Set(S("druhy"), ArrayLiteral(aId));
    auto z = Otvor(S("SELECT h.mesiac, sum(coalesce(zp.suma, 0)) AS z FROM ksz.mzd_zrazky_polozka zp "
                     "JOIN ksz.mzd_zrazky_hlavicka h ON h.cislo_subjektu = zp.cislo_subjektu "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu WHERE s.rok = :rok "
                     "AND h.mesiac BETWEEN :od AND :do AND zp.dm = ANY(CAST(:druhy AS integer[])) GROUP BY h.mesiac"),
                   p);
    for (z->First(); !z->Eof(); z->Next()) {
      // Looked up with find, as indexing would create a month that has deductions but no payroll.
      const auto it = mesiace.find(z->FieldByName(S("mesiac")).AsInteger());
      if (it != mesiace.end())
        it->second.Z = z->FieldByName(S("z")).AsCurrency();
    }
  }
  QList<TMesiac> a;
  for (const auto& [n, m] : mesiace)
    a << m;
  return a;
}

bool TREP_MZDDanBonZiadostForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  const int nRok = SYS_Global->sRok.trimmed().toInt();
  const int nDo = Mesiac(), nOd = MesiacOd();
  // Equal months alone are not enough for the single-month wording: unless cmbOd also stands at
  // index 12, the text names the same month as both ends of a range.
  const bool bJeden = nOd == nDo && cmbOd->currentIndex() == 12;
  const QString sObdobie = (bJeden ? S("mesiac: ") + GetNazovMesiaca(nDo)
                                   : S("mesiace: ") + GetNazovMesiaca(nOd) + S(" - ") + GetNazovMesiaca(nDo)) +
                           u' ' + QString::number(nRok);
  // Filled only for a real range, months 1 to 3 giving "1, 2, 3". For a single month it stays
  // empty and the month is passed in MESIAC alone.
  QStringList aZoznam;
  if (nOd < nDo)
    for (int m = nOd; m <= nDo; ++m)
      aZoznam << QString::number(m);
  const bool bOpravna = cmbZostava->currentIndex() == 1;
  const TSYS_WaitCursor kurzor;
  // Declared outside the lambda, since the report is given raw pointers and the data must outlive
  // PrintReport.
  std::unique_ptr<TSYS_DataSet> qMzdy, qFirma;
  PrintReport([&] {
    const QString sSablona = SYS_Global->sExePath + S("reports/frx_mzd_danbonziadost.xml");
    if (!QFileInfo(sSablona).isFile())
      throw EKolmar(S("Súbor \"%1\" neexistuje !").arg(sSablona));
    const std::array<Currency, 3> a = Sumy(Mesiace(nRok, nOd, nDo));
    const TSYS_Params rok{{S("rok"), nRok}};
    qMzdy = Otvor(S("SELECT * FROM ksz.mzd_konfig_modul WHERE rok = :rok"), rok);
    qFirma = Otvor(S("SELECT * FROM ksz.firma WHERE rok = :rok"), rok);
    SYS_ReportForm->LoadReport(S("mzd_danbonziadost"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    report.SetDataSet(S("frxDBMzdy"), qMzdy.get());
    report.SetDataSet(S("frxDBFirma"), qFirma.get());
    report.SetVariable(S("URAD"), edtUrad->text());
    report.SetVariable(S("ULICA"), edtUlica->text());
    report.SetVariable(S("OBEC"), edtObec->text());
    report.SetVariable(S("OBDOBIE"), sObdobie);
    report.SetVariable(S("MESIACE"), bOpravna ? QString() : aZoznam.join(S(", ")));
    report.SetVariable(S("MESIACEO"), bOpravna ? aZoznam.join(S(", ")) : QString());
    report.SetVariable(S("MESIAC"), QString::number(nDo));
    report.SetVariable(S("ROK"), QString::number(nRok));
    const char* const aRiadne[] = {"BONDAN", "BONDANS02", "BONDANS03"};
    // Both sets are always written, the unused one with zeros. The corrective names add the letter
    // O, as in BONDAN and BONDANO.
    for (int i = 0; i < 3; ++i) {
      report.SetVariable(S(aRiadne[i]), QVariant::fromValue(bOpravna ? Currency() : a[i]));
      report.SetVariable(S(aRiadne[i]) + u'O', QVariant::fromValue(bOpravna ? a[i] : Currency()));
    }
    const QString sBanka = GetMzdyVarS(S("BANKA")).trimmed();
    // BANKA holds the id of the bank's record as text. An empty or non-numeric value gives 0; the
    // account then ends with a bare slash and the bank's name is empty.
    const int nBanka = sBanka.toInt();
    report.SetVariable(S("UCET"), GetMzdyVarS(S("UCET")).trimmed() + u'/' + (nBanka ? GetReferSubjektu(nBanka) : QString()));
    report.SetVariable(S("BANKA"), nBanka ? GetNazovSubjektu(nBanka) : QString());
    SpolocnePremenne(report);
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDDanBonZiadostForm);
