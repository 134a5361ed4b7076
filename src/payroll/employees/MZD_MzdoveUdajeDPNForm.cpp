/*
 * Builds the sick-pay dialog over the current wage-data line and runs its calculators. They feed
 * one another through the line's fields: the start date decides the end date, both dates bound the
 * two sums over computed pay, and the days and the sum of bases yield the monthly and the daily
 * base. The two date buttons write at once; the other four calculate first, ask, and touch the
 * line after a Yes. Nothing is saved here: OK and "Zruš" just settle what the line in memory holds
 * when the dialog closes.
 */
#include "payroll/employees/MZD_MzdoveUdajeDPNForm.h"

#include "payroll/employees/MZD_RozhodneObdobie.h"
#include "payroll/engine/MZD_ZakladDPN.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_Result.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QGridLayout>
#include <algorithm>
#include <QPushButton>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Any answer other than Yes counts as a refusal, so the caller leaves the line as it was.
bool Ano(const QString& sText) { return SYS_Prompter().Question(sText) == TAnswer::Yes; }

// The columns the dialog edits, which "Zruš" puts back.
const char* const aStlpce[] = {"od_dpn", "do_dpn", "pocet_dni", "vym_zakl", "mes_zakl",
                               "den_zakl", "sposob", "posledny_vyp", "tarif_n", "tarif_v"};

} // namespace

// The editors are bound straight to the line, so a value typed by hand and one set by a calculator
// land in the same field and the later one stays.
TMZD_MzdoveUdajeDPNForm::TMZD_MzdoveUdajeDPNForm(TSYS_DataSet& polozka, TSYS_DataSet& hlavicka, QWidget* pParent)
    : TMZD_MzdoveUdajeDialog(polozka, hlavicka, pParent) {
  setObjectName(S("MZD_MzdoveUdajeDPNForm"));
  setWindowTitle(S("Náhrady pri DPN"));
  auto* pPolia = new QWidget(this);
  btnOd_dpn = CreateButton(pPolia, "btnOd_dpn", S("..."));
  btnDo_dpn = CreateButton(pPolia, "btnDo_dpn", S("..."));
  btnPocet_dni = CreateButton(pPolia, "btnPocet_dni", S("..."));
  btnVym_zakl = CreateButton(pPolia, "btnVym_zakl", S("..."));
  btnMes_zakl = CreateButton(pPolia, "btnMes_zakl", S("..."));
  btnDen_zakl = CreateButton(pPolia, "btnDen_zakl", S("..."));
  // Each calculator right beside its field.
  TSYS_FormLayout l(pPolia, polozka);
  l.Row("Rozhodujúce obdobie od:", Date(S("od_dpn")))
      .Row("do:", Date(S("do_dpn")))
      .Row("Počet kalendárnych dní:", Calc(S("pocet_dni")))
      .Row("Súčet vymeriavacích základov:", Calc(S("vym_zakl")))
      .Row("Mesačný základ:", Calc(S("mes_zakl")))
      .Row("Denný základ:", Calc(S("den_zakl")))
      .Row("Tarifa 25%:", Calc(S("tarif_n")))
      .Row("Tarifa 55%:", Calc(S("tarif_v")));
  // Editors and buttons are paired by position: a[0] gets btnOd_dpn, a[5] gets btnDen_zakl.
  // Inserting or moving one of the first six rows means changing the button list the same way. The
  // two tariff rows have no button, since btnDen_zakl fills them together with the daily base.
  const QList<QWidget*>& a = l.Editors();
  for (int i = 0; i < 6; ++i)
    l.Vedla(a[i], QList<QPushButton*>{btnOd_dpn, btnDo_dpn, btnPocet_dni, btnVym_zakl, btnMes_zakl, btnDen_zakl}[i]);
  btnOk = CreateButton(this, "btnOk", S("OK"));
  btnZrus = CreateButton(this, "btnZrus", S("Zruš"));
  auto* pGrid = new QGridLayout(this);
  pGrid->addWidget(pPolia, 0, 0, 1, 2);
  pGrid->addWidget(btnOk, 1, 0, Qt::AlignRight);
  pGrid->addWidget(btnZrus, 1, 1, Qt::AlignLeft);
  connect(btnOd_dpn, &QPushButton::clicked, this, &TMZD_MzdoveUdajeDPNForm::btnOd_dpnClick);
  connect(btnDo_dpn, &QPushButton::clicked, this, &TMZD_MzdoveUdajeDPNForm::btnDo_dpnClick);
  connect(btnPocet_dni, &QPushButton::clicked, this, &TMZD_MzdoveUdajeDPNForm::btnPocet_dniClick);
  connect(btnVym_zakl, &QPushButton::clicked, this, &TMZD_MzdoveUdajeDPNForm::btnVym_zaklClick);
  connect(btnMes_zakl, &QPushButton::clicked, this, &TMZD_MzdoveUdajeDPNForm::btnMes_zaklClick);
  connect(btnDen_zakl, &QPushButton::clicked, this, &TMZD_MzdoveUdajeDPNForm::btnDen_zaklClick);
  connect(btnOk, &QPushButton::clicked, this, &TMZD_MzdoveUdajeDPNForm::btnOkClick);
  connect(btnZrus, &QPushButton::clicked, this, &TMZD_MzdoveUdajeDPNForm::btnZrusClick);
  FormCreate();
}

// The employee comes from the header and the contract number from the line, so the start found
// belongs to this contract and not to another one of the same employee.
QDate TMZD_MzdoveUdajeDPNForm::ZacPPV() const {
  return GetZacPPV(hlavicka.FieldByName(S("pracovnik")).AsInteger(), polozka.FieldByName(S("zmluva")).AsInteger());
}

// Takes the later of 1 January of the working year and the contract's start. In working year 2024
// a contract from 15.3.2024 gives 15.3.2024 and one from 2019 gives 1.1.2024; an invalid start
// also falls back to 1 January.
void TMZD_MzdoveUdajeDPNForm::btnOd_dpnClick() {
  Uprav();
  const QDate dRok(SYS_Global->sRok.toInt(), 1, 1), dZac = ZacPPV();
  polozka.FieldByName(S("od_dpn")).SetAsDate(dZac.isValid() && dZac > dRok ? dZac : dRok);
}

// Reads the start date from the line, so that has to be set first. When it equals the contract's
// start, the end is that of the month before GetMzdyMesiac(): 6 gives the last day of May. Any
// other start gives 31 December of the working year.
void TMZD_MzdoveUdajeDPNForm::btnDo_dpnClick() {
  Uprav();
  const int nRok = SYS_Global->sRok.toInt();
  // From the contract's start: to the last month closed; else the whole year.
  const QDate dDo = polozka.FieldByName(S("od_dpn")).AsDate() == ZacPPV()
                        ? GetKoniecMesiaca(std::max(GetMzdyMesiac(), 1) - 1, QString::number(nRok))
                        : QDate(nRok, 12, 31);
  polozka.FieldByName(S("do_dpn")).SetAsDate(dDo);
}

// sVyraz is SQL text evaluated over ksz.mzd_vypocet. The expressions passed in address the pay row
// as v and the year as s.rok, so they depend on the aliases used by TMZD_RozhodneObdobie::Sucet.
// Use nSucet after a true result.
bool TMZD_MzdoveUdajeDPNForm::Sucet(const QString& sVyraz, Currency& nSucet) {
  return TMZD_RozhodneObdobie::Sucet(S("ksz.mzd_vypocet"), sVyraz, int(hlavicka.FieldByName(S("pracovnik")).AsInteger()),
                                     int(polozka.FieldByName(S("zmluva")).AsInteger()),
                                     polozka.FieldByName(S("od_dpn")).AsDate(), polozka.FieldByName(S("do_dpn")).AsDate(),
                                     nSucet);
}

void TMZD_MzdoveUdajeDPNForm::btnPocet_dniClick() {
  // The calendar days of the period less those the computed pay leaves out.
  Currency nVylucene;
  // Each column has its own coalesce, because in SQL one null operand would make the whole sum of
  // that row null and lose its other days.
  if (!Sucet(S("coalesce(v.d_pk, 0) + coalesce(v.d_pnk, 0) + coalesce(v.d_ok, 0) + coalesce(v.d_onk, 0) + "
               "coalesce(v.d_m_1k, 0) + coalesce(v.d_m_2k, 0) + coalesce(v.d_vol_nk, 0) + coalesce(v.d_abs_nk, 0) + "
               "coalesce(v.d_str_nk, 0)"),
             nVylucene))
    return;
  const QDate dOd = polozka.FieldByName(S("od_dpn")).AsDate(), dDo = polozka.FieldByName(S("do_dpn")).AsDate();
  // daysTo() leaves out the first day, hence the + 1: 1.1.2024 to 31.3.2024 gives 90 + 1 = 91, and
  // with 10 days left out 81 is offered. If either date is missing, the span counts as 0.
  const Currency n = Currency(dOd.isValid() && dDo.isValid() ? dOd.daysTo(dDo) + 1 : 0) - nVylucene;
  if (!Ano(S("Počet kalendárnych dní v uvedenom období je %1\r\rZaznamenať vypočítanú hodnotu ?").arg(CurrToStrDot(n, 0))))
    return;
  // Edit mode starts after the question, so a No does not turn an untouched line into an edited
  // one, which btnOkClick would then mark.
  Uprav();
  polozka.FieldByName(S("pocet_dni")).SetAsCurrency(n);
}

void TMZD_MzdoveUdajeDPNForm::btnVym_zaklClick() {
  // A month of a long-term unemployed main contract counts its gross pay (none
  // without calendar days), every other month its sickness assessment base.
  Currency n;
  // The flag is read from the main contract's row of the same employee, year and month, even when
  // the pay row belongs to another contract. No such row, a null, a blank or "N" all lead to
  // zakfond_nem. ORDER BY with LIMIT 1 keeps the subquery to a single, repeatable row. With the
  // flag set, a month with d_kal 0 adds 0 even if brutto_d is 500.
  if (!Sucet(S("CASE WHEN coalesce((SELECT u.dlho_nezam FROM ksz.mzd_uvazok u JOIN ksz.subjekty us "
               "ON us.cislo_subjektu = u.cislo_subjektu WHERE u.hlavna = 'A' AND us.rok = s.rok AND u.mesiac = v.mesiac "
               "AND u.pracovnik = v.pracovnik ORDER BY u.cislo_subjektu LIMIT 1), 'N') NOT IN ('N', ' ', '') "
               "THEN CASE WHEN coalesce(v.d_kal, 0) = 0 THEN 0 ELSE coalesce(v.brutto_d, 0) END "
               "ELSE coalesce(v.zakfond_nem, 0) END"),
             n))
    return;
  if (!Ano(S("Súčet vymeriavacích základov v uvedenom období je %1\r\rZaznamenať vypočítanú hodnotu ?").arg(CurrToStrDot(n, 2))))
    return;
  Uprav();
  polozka.FieldByName(S("vym_zakl")).SetAsCurrency(n);
}

// Precondition of both base calculators, which pass these two values on to TMZD_ZakladDPN. The
// days are tested first, so when both are missing just the days are reported.
bool TMZD_MzdoveUdajeDPNForm::Vyplnene() {
  if (polozka.FieldByName(S("pocet_dni")).AsInteger() <= 0) {
    SYS_Error->SetFail(S("Treba uviesť počet kalendárnych dní !"));
    return false;
  }
  if (polozka.FieldByName(S("vym_zakl")).AsCurrency() <= Currency()) {
    SYS_Error->SetFail(S("Treba uviesť súčet vymeriavacích základov !"));
    return false;
  }
  return true;
}

void TMZD_MzdoveUdajeDPNForm::btnMes_zaklClick() {
  if (!Vyplnene())
    return;
  // Works from the sum and days now in the line, including values typed by hand. A later change of
  // either does not update mes_zakl; the button has to be pressed again.
  const Currency n = TMZD_ZakladDPN::MesacnyZaklad(polozka.FieldByName(S("vym_zakl")).AsCurrency(),
                                                   polozka.FieldByName(S("pocet_dni")).AsInteger());
  if (!Ano(S("Mesačný základ pre dočasný PN je %1\r\rZaznamenať vypoťítanú hodnotu ?").arg(CurrToStrDot(n, 2))))
    return;
  Uprav();
  polozka.FieldByName(S("mes_zakl")).SetAsCurrency(n);
}

void TMZD_MzdoveUdajeDPNForm::btnDen_zaklClick() {
  if (!Vyplnene())
    return;
  // The number of months is information for the user; the daily base below is calculated from the
  // sum and the days alone.
  const int nMesiace = TMZD_ZakladDPN::PocetMesiacov(polozka.FieldByName(S("od_dpn")).AsDate(),
                                                     polozka.FieldByName(S("do_dpn")).AsDate());
  SYS_Prompter().Message(TMsgKind::Info, S("Započítané rozhodujúce obdobie: ") + TMZD_ZakladDPN::PocetMesiacovText(nMesiace));
  const Currency d = TMZD_ZakladDPN::DennyZaklad(polozka.FieldByName(S("vym_zakl")).AsCurrency(),
                                                 polozka.FieldByName(S("pocet_dni")).AsInteger());
  // The rates are given as decimal text, so they do not pass through a binary double, which cannot
  // hold 0.55 exactly. Both tariffs start from the same daily base d.
  const Currency n = TMZD_ZakladDPN::Tarif(d, Currency(QStringView(u"0.25")));
  const Currency v = TMZD_ZakladDPN::Tarif(d, Currency(QStringView(u"0.55")));
  // The monthly base shown here is what the line holds, not a new calculation, so it is current
  // when btnMes_zakl was used before.
  if (!Ano(S("Výpočet náhrad pre DPN rozhodujúceho obdobia \r\rmesačný základ = %1\r  denný základ = %2\r"
             "           25% = %3\r           55% = %4\r\rZaznamenať vypočítané hodnoty ?")
               .arg(CurrToStrDot(polozka.FieldByName(S("mes_zakl")).AsCurrency(), 2), CurrToStrDot(d, 4),
                    CurrToStrDot(n, 4), CurrToStrDot(v, 4))))
    return;
  Uprav();
  polozka.FieldByName(S("den_zakl")).SetAsCurrency(d);
  polozka.FieldByName(S("tarif_n")).SetAsFloat(n.ToDouble());
  polozka.FieldByName(S("tarif_v")).SetAsFloat(v.ToDouble());
  // The calculation date goes with a daily base other than 0; a zero base clears it, so the line
  // does not look calculated.
  polozka.FieldByName(S("posledny_vyp")).SetValue(d != Currency() ? QVariant(SYS_Global->dCurDate) : QVariant());
}

void TMZD_MzdoveUdajeDPNForm::btnOkClick() {
  // A line that is merely viewed keeps its earlier sposob. A line that was already in edit mode
  // when the dialog opened is marked too, even if nothing was changed here.
  if (polozka.Editing())
    polozka.FieldByName(S("sposob")).SetAsString(S("R"));
  accept();
}

void TMZD_MzdoveUdajeDPNForm::btnZrusClick() {
  // The stored values come back; a line not stored yet, or a failed read, keeps
  // what it holds.
  if (polozka.Editing()) {
    try {
      // The columns must stand in the same order as in aStlpce, because the loop below matches
      // them by index: column 0 goes to od_dpn, column 9 to tarif_v. A column added to one list
      // has to be added to the other.
      const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
          S("SELECT od_dpn, do_dpn, pocet_dni, vym_zakl, mes_zakl, den_zakl, sposob, posledny_vyp, tarif_n, tarif_v "
            "FROM ksz.mzd_mzdove_udaje_polozka WHERE cislo_subjektu = :s AND riadok = :r"),
          {{S("s"), polozka.FieldByName(S("cislo_subjektu")).AsInteger()},
           {S("r"), polozka.FieldByName(S("riadok")).AsInteger()}});
      // Just these columns are put back; the line stays in edit mode and its other unsaved changes
      // survive. Unsaved values from an earlier opening of the dialog are replaced by the stored
      // ones as well.
      if (r.RowCount() > 0)
        for (int i = 0; i < r.ColumnCount(); ++i)
          polozka.FieldByName(aStlpce[i]).SetValue(r.Value(0, i));
    } catch (...) {
    }
  }
  reject();
}
