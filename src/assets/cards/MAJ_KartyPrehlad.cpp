/*
 * Lists the asset cards of the working year and starts the functions that work on them. The
 * constructor extends the card record's description with list columns, builds the grid from it and
 * binds each function number to a handler. Most handlers read their choices from the parameter
 * window in frmParam and pass them to a processing routine defined elsewhere. Entering earlier
 * depreciation is done here in full: the user types first, then a transaction replaces the old
 * rows. Messages and failures go through SYS_Error.
 */
#include "assets/cards/MAJ_KartyPrehlad.h"

#include "accounting/rules/UCT_StavJU.h"
#include "assets/movements/FNC_MajPohybyForm.h"
#include "assets/period/FNC_MajSpracovanieForm.h"
#include "assets/period/FNC_MajUzavierkaForm.h"
#include "assets/period/FNC_MajZrusSpracovanieForm.h"
#include "assets/depreciation/FNC_MajVypDanForm.h"
#include "assets/depreciation/MAJ_DanoveOdpisy.h"
#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/period/MAJ_KoniecRoka.h"
#include "assets/period/MAJ_MesacneSpracovanie.h"
#include "assets/depreciation/MAJ_NahrOdpisyForm.h"
#include "assets/period/MAJ_BehSpracovania.h"
#include "assets/period/MAJ_ObdobieMajetku.h"
#include "assets/depreciation/MAJ_OdpisyZaznam.h"
#include "assets/movements/MAJ_PohybKarty.h"
#include "assets/period/MAJ_ZrusenieSpracovania.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

} // namespace

TMAJ_KartyPrehlad::TMAJ_KartyPrehlad() {
  setWindowTitle(QStringLiteral("Karty majetku"));
  // p is a local copy of the description, so the list columns added below belong to this list.
  TSYS_ZaznamPopis p = TMAJ_KartyZaznam::PopisTriedy();
  const std::tuple<const char*, const char*, int> aStlpce[] = {
      {"refer", "Inv. číslo", 80},        {"nazov", "Názov", 200},           {"vyrcislo", "Výrobné číslo", 90},
      {"odbor_refer", "Odbor", 50},       {"kp_refer", "Kód prod.", 70},     {"stavba_refer", "Stavba", 60},
      {"poh_zar_refer", "PZ", 40},        {"datum_zar", "Dát. zar.", 80},    {"poh_vyr_refer", "PV", 40},
      {"datum_vyr", "Dát. vyr.", 80},     {"pracovnik_refer", "Pracovník", 70}, {"utvar_refer", "Útvar", 60},
      {"okruh_refer", "Okruh", 60},       {"stroj_refer", "Stroj", 60},      {"kusy", "Kusy", 50},
      {"zv_datum", "Dát. zv.", 80},       {"d_skupina_refer", "OS", 40},     {"d_zivotnost", "Doba", 50},
      {"d_sposob", "Sp.", 40},            {"d_uplatnit", "Upl.", 40},        {"d_rok", "RO", 40},
      {"d_vst_cena", "Vst. cena", 90},    {"d_odpis", "Odpis", 90},          {"d_opravky", "Oprávky", 90},
      {"u_sposob", "Sp.", 40},            {"u_sadzba", "Sadzba", 60},        {"u_zivotnost", "Doba", 50},
      {"u_rok", "RO", 40},                {"u_mesacny", "Mes. odp.", 80},    {"u_od11", "Od 1.1.", 80},
      {"u_vst_cena", "Účt. vst. cena", 90}, {"u_opravky", "Oprávky", 90},    {"u_zost_cena", "Zost. cena", 90},
      {"poznamky", "Poznámky", 150}};
  // Format and Suma name no column, so they must directly follow the Zoznam call they belong to.
  for (const auto& [sPole, sNadpis, nSirka] : aStlpce) {
    p.Zoznam(S(sPole), S(sNadpis), nSirka);
    const QString s = S(sPole);
    // Counts and years are caught first, because d_rok or u_zivotnost would otherwise match the
    // prefixes below and be totalled. Of the rest, d_vst_cena gets a total, d_skupina_refer is
    // excluded by its ending, and datum_zar does not match since "da" is not "d_". The rate
    // u_sadzba is left out because a sum of percentages means nothing.
    if (s == QLatin1String("kusy") || s == QLatin1String("d_zivotnost") || s == QLatin1String("u_zivotnost") ||
        s == QLatin1String("d_rok") || s == QLatin1String("u_rok"))
      p.Format(QStringLiteral(",0"));
    else if (s.startsWith(QLatin1String("d_")) || s.startsWith(QLatin1String("u_")))
      if (s != QLatin1String("d_sposob") && s != QLatin1String("u_sposob") && s != QLatin1String("d_uplatnit") &&
          s != QLatin1String("u_sadzba") && !s.endsWith(QLatin1String("_refer")))
        p.Suma();
  }
  // The description has to be complete before the grid is made from it.
  Vytvor(p);
  lblObdobie = LabelObdobiaMajetku(MainPanel);
  // The handlers capture this form and take no arguments; they find their input in frmParam,
  // aSubjekty or SYS_Global when they run.
  RegisterFunkcia(nFunkciaDanoveOdpisy, [this] { FDanoveOdpisy(); });
  RegisterFunkcia(nFunkciaImport, [] { SYS_Error->SetFail(QStringLiteral("Tento import nie je podporovaný !")); });
  RegisterFunkcia(nFunkciaNahravanie, [this] { FNahravanieOdpisov(); });
  RegisterFunkcia(nFunkciaAktualizacia, [this] { FAktualizaciaKariet2015(); });
  RegisterFunkcia(nFunkciaMesacneSpracovanie, [this] { FMesacneSpracovanie(); });
  RegisterFunkcia(nFunkciaPrepocet, [this] { FPrepocetUctOdpisov(); });
  RegisterFunkcia(nFunkciaUzavierkaRoka, [this] { FUzavierkaRokaMajetku(); });
  RegisterFunkcia(nFunkciaZrusenie, [this] { FZrusenieSpracovania(); });
  RegisterFunkcia(nFunkciaPohyb, [this] { FVytvoreniePohybu(); });
}

// The caption is refreshed with each retrieval, so it follows a month or year closed since the
// last one. The base receives true whatever bPred holds.
bool TMAJ_KartyPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  (void)bPred;
  SetLabelObdobieMajetku(lblObdobie);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, true);
}

// The brackets keep the whole card condition together when it is joined to others by AND, even if
// it contains an OR. The year goes in as the marker :AKTROK:, not as a number.
QString TMAJ_KartyPrehlad::FGetFilter() {
  return QStringLiteral(" AND (%1)")
      .arg(KartyMajetkuRoka(QStringLiteral("subjekty"), QStringLiteral("ksz.maj_karty"), QStringLiteral(":AKTROK:")));
}

// With no parameter window, or one of another type, the cast gives null and the calculation is
// asked for.
void TMAJ_KartyPrehlad::FDanoveOdpisy() {
  auto* pDialog = dynamic_cast<TFNC_MajVypDanForm*>(frmParam.get());
  SpracujDanoveOdpisy(!pDialog || pDialog->Vypocet());
}

// Runs in two stages: the first checks the card and lets the user type the years with no
// transaction open, the second locks, checks again, deletes the old rows and stores the typed
// ones. A failure in the first stage returns before anything is changed.
void TMAJ_KartyPrehlad::FNahravanieOdpisov() {
  const QString sNeuspesne = S("Nahrávanie odpisov nebolo úspešné !");
  int nKarta = 0;
  // Takes the first positive number and ignores the rest: 0, 412, 415 gives card 412. With none,
  // nKarta stays 0 and is refused below.
  for (int n : aSubjekty)
    if (n > 0) {
      nKarta = n;
      break;
    }
  // The card's years, refused for a card not of the opening state; bZamok locks it.
  const auto Roky = [nKarta](bool bZamok) {
    // Returns the inclusion year and the year of the card's record. The lock names k alone,
    // because PostgreSQL refuses FOR UPDATE on the optional side of an outer join.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT extract(year FROM k.datum_zar)::int, s.rok, trim(coalesce(sp.refer, '')) "
                       "FROM ksz.maj_karty k LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                       "LEFT JOIN ksz.subjekty sp ON sp.cislo_subjektu = k.poh_zar WHERE k.cislo_subjektu = :k") +
            (bZamok ? QStringLiteral(" FOR UPDATE OF k") : QString()),
        {{QStringLiteral("k"), nKarta}});
    // The outer joins keep a card without an inclusion kind, whose code then reads as an empty
    // string and is refused like any code but "01".
    if (r.RowCount() == 0 || r.AsString(0, 2) != QLatin1String("01"))
      throw EKolmar(S("Oprava odpisov je možná len pre karty počiatočného stavu !"));
    return std::pair{int(r.AsInteger(0, 0)), int(r.AsInteger(0, 1))};
  };
  // The window is shown before the transaction: no lock waits for the user.
  TMAJ_NahrOdpisyForm okno;
  try {
    // Thrown inside the try so that this refusal is reported in the same way as the others.
    if (nKarta <= 0)
      throw EKolmar(S("Nie je označená karta majetku !"));
    const auto [nOd, nDo] = Roky(false);
    SYS_AuditLog->StopAudit();
    const bool bZobrazene = okno.Enter(nOd, nDo, nKarta, Currency());
    SYS_AuditLog->ContinueAudit();
    if (!bZobrazene)
      throw EAbort();
  } catch (const EAbort&) {
    // A cancelled window has no cause to explain, so only the general message appears; other
    // exceptions add their own text before it.
    SYS_Error->SetFail(sNeuspesne);
    return;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(sNeuspesne);
    return;
  }
  SYS_ConnectionForm->FBeginTransaction();
  try {
    SYS_Error->SetInfo(S("Zahájenie nahrávania odpisov ..."));
    // Locks the card's depreciation rows of all years, not only those about to be deleted, and
    // does so before the card itself.
    Work().Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.maj_odpisy WHERE karta = :k FOR UPDATE"),
                {{QStringLiteral("k"), nKarta}});
    // The card may have changed while the window was open, so its kind and years are read again,
    // this time under a lock. These inner values set the range deleted below.
    const auto [nOd, nDo] = Roky(true);
    // The upper year is excluded: a card from 2021 in a record of 2024 loses the rows of 2021,
    // 2022 and 2023, and the row of 2024 stays.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT cislo_subjektu FROM ksz.maj_odpisy WHERE karta = :k AND rok_vypoctu >= :od AND "
                       "rok_vypoctu < :do ORDER BY rok_vypoctu"),
        {{QStringLiteral("k"), nKarta}, {QStringLiteral("od"), nOd}, {QStringLiteral("do"), nDo}});
    bool bUlozene = true;
    // The first refused deletion ends the loop, and the typed rows are then not stored.
    for (int i = 0; bUlozene && i < r.RowCount(); ++i)
      bUlozene = DeleteSubjekt(int(r.AsInteger(i, 0)));
    if (bUlozene && TMAJ_OdpisyZaznam::UlozRiadky(okno.tblOdpisy, nKarta))
      SYS_Error->SetInfo(S("Nahrávanie odpisov bolo úspešne vykonané !"));
    else
      SYS_Error->SetFail(sNeuspesne);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(sNeuspesne);
  }
  // Reached after success and after a caught failure alike, so the transaction begun above does
  // not stay open.
  SYS_ConnectionForm->FEndTransaction();
}

void TMAJ_KartyPrehlad::FAktualizaciaKariet2015() {
  if (frmParam)
    frmParam->bShowNoError = true;
  SYS_ConnectionForm->FBeginTransaction();
  try {
    SYS_Error->SetInfo(S("Zahájenie aktualizácie kariet majetku ..."));
    const int nRok = SYS_Global->sRok.toInt();
    if (nRok < 2015)
      throw EKolmar(S("Pre aktualizáciu kariet DM aktuálny rok musí byť 2015 !"));
    // The state is obtained inside the transaction and checked in turn; the first condition that
    // fails decides the message.
    const TMAJ_StavRoka stav = ZamkniStavRoka(nRok);
    if (stav.sMajetokPred != QLatin1String("A"))
      throw EKolmar(S("Predchádzajúci rok majetku nie je uzavretý, aktualizácia kariet nie je povolená !"));
    if (stav.sMajetok == QLatin1String("A"))
      throw EKolmar(S("Aktuálny rok majetku je uzavretý, aktualizácia kariet nie je povolená !"));
    if (stav.sMesiac == QLatin1String("13"))
      throw EKolmar(S("Posledný mesiac majetku je uzavretý, aktualizácia kariet nie je povolená !"));
    if (stav.sDanovy == QLatin1String("A"))
      throw EKolmar(S("Už bol spustený výpočet daňových odpisov, aktualizácia kariet nie je povolená !"));
    // The update's script is not delivered with this program's SQL library.
    throw EKolmar(S("Interná chyba: súbor akt_majetok_2015.sql nebol nájdený !"));
  } catch (...) {
    HlasNeuspechSpracovania(S("Aktualizácia kariet majetku nebola úspešná !"));
  }
  SYS_ConnectionForm->FEndTransaction();
}

// Monthly processing has no default choices, so without its window it reports failure and does
// nothing.
void TMAJ_KartyPrehlad::FMesacneSpracovanie() {
  auto* pDialog = dynamic_cast<TFNC_MajSpracovanieForm*>(frmParam.get());
  if (!pDialog) {
    SYS_Error->SetFail(S("Mesačné spracovanie kariet majetku nebolo úspešné !"));
    return;
  }
  // The values are matched by position: month, depreciation, tax depreciation, closing. Reordering
  // the fields of the receiving structure would silently swap the three choices.
  SpracujMesiac({pDialog->sMes, pDialog->Odpisy(), pDialog->DanoveOdpisy(), pDialog->Uzavierka()});
}

void TMAJ_KartyPrehlad::FPrepocetUctOdpisov() { PrepocitajUctovneOdpisy(); }

// Without its window the closing still runs, with the immediate choice off.
void TMAJ_KartyPrehlad::FUzavierkaRokaMajetku() {
  auto* pDialog = dynamic_cast<TFNC_MajUzavierkaForm*>(frmParam.get());
  UzavriRokMajetku(pDialog && pDialog->OkamzitaUzavierka());
}

void TMAJ_KartyPrehlad::FZrusenieSpracovania() {
  auto* pDialog = dynamic_cast<TFNC_MajZrusSpracovanieForm*>(frmParam.get());
  if (!pDialog) {
    SYS_Error->SetFail(S("Zrušenie mesačného spracovania kariet majetku nebolo úspešné !"));
    return;
  }
  // The month comes from the window, not from the current switches.
  ZrusMesacneSpracovanie(pDialog->nAktMes);
}

void TMAJ_KartyPrehlad::FVytvoreniePohybu() {
  auto* pDialog = dynamic_cast<TFNC_MajPohybyForm*>(frmParam.get());
  if (!pDialog) {
    SYS_Error->SetFail(S("Vytvorenie pohybu nebolo úspešné !"));
    return;
  }
  // The card number and the typed input both come from the window, so the selection in the list is
  // not consulted here.
  VytvorPohybKarty(pDialog->nSubjekt, pDialog->Vstup());
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMAJ_KartyPrehlad);
