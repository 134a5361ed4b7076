/*
 * Prints one stored sheet by drawing its header and lines over a picture of the form. FInit
 * accepts the record and shows whose it is, FMargins sets the margins to zero so that the data
 * meet the picture, and FRun loads the sheet and binds it to the report. BezOkrajov and Pozadie
 * are static because TREP_MZDEvlistDochForm uses them for its own print of the same form.
 */
#include "reports/insurance/REP_MZDELDPForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The header with its lines in year and period order; a sheet without lines gives
// one row with empty line fields.
const QString sSql = QStringLiteral(
    "SELECT h.cislo_subjektu, h.zam_icz, h.zam_ico, h.zam_nazov, h.zam_ulica, h.zam_sup_cislo, h.zam_or_cislo, "
    "h.zam_obec, h.zam_psc, h.opravny, h.pracovnik, h.zmluva, h.zec_rc, h.zec_priezvisko, h.zec_meno, "
    "h.zec_povodne, h.zec_miesto_nar, h.zec_datum_nar, h.zec_ulica, h.zec_sup_cislo, h.zec_or_cislo, h.zec_obec, "
    "h.zec_psc, h.zec_stat, h.zec_zac_ppv, h.zec_ukon_ppv, h.zec_datum_dv, h.datum_odoslania, h.datum_vytvorenia, "
    "h.datum_zmeny, h.kontakt_priezvisko, h.kontakt_meno, h.kontakt_email, h.kontakt_telefon, "
    "p.cislo_subjektu AS cislo_subjektu_1, p.cislo_objektu, p.riadok, p.rok, p.znak, p.obdobie_od, p.obdobie_do, "
    "p.vz, p.vz_vyluc, p.dni_vyluc FROM ksz.mzd_eldp_hlavicka h "
    "LEFT JOIN ksz.mzd_eldp_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
    "WHERE h.cislo_subjektu = :cislo ORDER BY p.rok, p.obdobie_od, p.riadok");

} // namespace

TREP_MZDELDPForm::TREP_MZDELDPForm() {
  setObjectName(S("REP_MZDELDPForm"));
  setWindowTitle(S("Evidenčný list dôchodkového poistenia"));
  auto* pMriezka = new QGridLayout;
  lblPracovnik = new QLabel(PanelClient);
  lblPracovnik->setObjectName(S("lblPracovnik"));
  lblZmluva = new QLabel(PanelClient);
  lblZmluva->setObjectName(S("lblZmluva"));
  pMriezka->addWidget(new QLabel(S("Pracovník:"), PanelClient), 0, 0);
  pMriezka->addWidget(lblPracovnik, 0, 1);
  pMriezka->addWidget(new QLabel(S("Zmluva:"), PanelClient), 1, 0);
  pMriezka->addWidget(lblZmluva, 1, 1);
  pMriezka->setColumnStretch(1, 1);
  auto* pKlient = new QVBoxLayout(PanelClient);
  pKlient->addLayout(pMriezka);
  pKlient->addStretch();
}

bool TREP_MZDELDPForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // Without a current record there is nothing to print, so the form is refused before any query.
  if (nSubjektAkt < 1) {
    SYS_Error->SetFail(S("Označte prosím práve jeden ELDP na tlač !"));
    return false;
  }
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT coalesce(pracovnik, 0), zmluva FROM ksz.mzd_eldp_hlavicka WHERE cislo_subjektu = :c"),
      {{S("c"), nSubjektAkt}});
  // The number may be set while its header row is absent; this gets the same message as no
  // selection.
  if (r.RowCount() == 0) {
    SYS_Error->SetFail(S("Označte prosím práve jeden ELDP na tlač !"));
    return false;
  }
  // A null employee is read as 0 through coalesce. The label then stays blank, and the sheet can
  // still be printed.
  const int nPracovnik = int(r.AsInteger(0, 0));
  if (nPracovnik > 0)
    lblPracovnik->setText(GetReferSubjektu(nPracovnik) + S(" - ") + GetNazovSubjektu(nPracovnik));
  lblZmluva->setText(r.AsString(0, 1));
  return true;
}

bool TREP_MZDELDPForm::BezOkrajov(TREP_ParamForm& f, Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  // The qualified call bypasses virtual dispatch. A plain f.FMargins would lead back through the
  // override into this method without end.
  if (!f.TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  // The base call comes first because it may refuse and because it fills nbFixOkraj, which is
  // kept; its two margins are then replaced by zero.
  npHore = Currency();
  npVlavo = Currency();
  return true;
}

bool TREP_MZDELDPForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return BezOkrajov(*this, npHore, npVlavo, nbFixOkraj);
}

void TREP_MZDELDPForm::Pozadie(TSYS_Report& report) {
  // front() on an empty page list is undefined behaviour, so a template without pages is reported
  // as an error instead.
  if (report.Pages().empty())
    throw EKolmar(S("Šablóna evidenčného listu nemá žiadnu stranu !"));
  report.Pages().front()->Background = SYS_Global->sExePath + S("images/evlist_dochod.jpg");
}

bool TREP_MZDELDPForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  ZobrazZostavuDat(S("mzd_eldp"), [this](TSYS_Report& report) {
    // The query is held in a member because the report gets a bare pointer to it and may read it
    // after this callback has returned.
    QData = CreateQuery();
    QData->SQL = QStringList{sSql};
    QData->SetParam(S("cislo"), nSubjektAkt);
    QData->Open();
    report.SetDataSet(S("frxDBELDP"), QData.get());
    Pozadie(report);
  });
  // Released after the display call has returned, not inside the callback, where the report would
  // be left with a dangling pointer.
  QData.reset();
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDELDPForm);
