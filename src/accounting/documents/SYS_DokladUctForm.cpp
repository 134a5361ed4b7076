#include "accounting/documents/SYS_DokladUctForm.h"

#include "accounting/documents/UCT_DPHRucneForm.h"
#include "accounting/documents/UCT_Kurz.h"
#include "accounting/documents/UCT_Kurz1Form.h"
#include "accounting/documents/UCT_Kurz2Form.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_PravidlaDPH.h"
#include "accounting/documents/UCT_TriednyForm.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/SYS_DateRoutines.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Format.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Prepocet.h"
#include "system/core/SYS_TextRoutines.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_Query.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/data/SYS_SessionRoutines.h"
#include "system/data/SYS_SqlText.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr int nTriedaDPH = 26;
constexpr int nZlozkaDPH = 25;
constexpr int nTriedaUhrad = 33;
constexpr int nZlozkaUhrad = 32;
constexpr int nTriedaBanky = 22;
constexpr int nTriedaMimoInk = 42;
constexpr int nTriedaMimoPlat = 43;

const QString sChybaDPH = QStringLiteral("Chyba pri aktualizácií daňového obdobia !");
const QString sChybaKurzu = QStringLiteral("Doplnenie kurzu ECB nebolo úspešné !");

// The document forms that have a position in dph_rucne, in its order.
const QStringList& FormyRucneDPH() {
  static const QStringList a{QStringLiteral("UCT_BANKAFORM"),   QStringLiteral("UCT_POKLADNAFORM"),
                             QStringLiteral("UCT_VSTDANFORM"),  QStringLiteral("UCT_POSPREDFORM"),
                             QStringLiteral("UCT_EZAVFORM"),    QStringLiteral("UCT_EZAVINEFORM"),
                             QStringLiteral("UCT_EPOHFORM"),    QStringLiteral("UCT_EPOHINEFORM"),
                             QStringLiteral("UCT_JUINTERNEFORM"), QStringLiteral("UCT_VYSDANFORM"),
                             QStringLiteral("UCT_PRIJPREDFORM")};
  return a;
}

// The rate of a currency for a date, asked for when missing; the save stops without it.
void Kurz(int nMena, const QDate& dDatum, Currency& nKurz, Currency& nPocet) {
  if (!GetKurz(nMena, dDatum, nKurz, nPocet, false))
    throw EKolmar(sChybaKurzu);
}

// The record of a line in a records table (ksz.suma_dph, ksz.uhrady); 0 for none.
// A writer locks the document first: FOR UPDATE finds no row to lock while the line
// has no record yet, so two saves of one line would both insert one. The lock is the
// document's line lock, which its save takes anyway.
int ZaznamRiadku(const QString& sTabulka, int nDoklad, int nRiadok, bool bZamkni) {
  if (bZamkni)
    SYS_ConnectionForm->SQLConnect.AdvisoryLock(TLockKind::Riadky, nDoklad);
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT cislo_subjektu FROM ") + sTabulka +
                       QStringLiteral(" WHERE prv_doklad = :doklad AND prv_riadok = :riadok") +
                       (bZamkni ? QStringLiteral(" FOR UPDATE") : QString())};
  q->SetParam(QStringLiteral("doklad"), nDoklad);
  q->SetParam(QStringLiteral("riadok"), nRiadok);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
}

} // namespace

TSYS_DokladUctForm::TSYS_DokladUctForm(QWidget* pParent) : TSYS_DokladForm(pParent) {
  setWindowTitle(QStringLiteral("Účtovné doklady"));
  lblDan = AddLabel(QStringLiteral("lblDan"), QStringLiteral("Daň. obd.:"), 70);
  QFont font = lblDan->font();
  font.setBold(true);
  lblDan->setFont(font);
  lblObdobie = AddLabel(QStringLiteral("lblObdobie"), QStringLiteral("september 2004"), 120);
  lblUzavrete = AddLabel(QStringLiteral("lblUzavrete"), QStringLiteral("( uzavreté )"), 80);
  lblDodatocne = AddLabel(QStringLiteral("lblDodatocne"), QStringLiteral("DODATOČNÉ"), 90);
  lblDodatocne->setStyleSheet(QStringLiteral("color: red"));
  mniVypocet = FormMenu->addMenu(QStringLiteral("Úprava &DPH"));
  mniVypocet->setObjectName(QStringLiteral("mniVypocet"));
  mniRucne = mniVypocet->addAction(QStringLiteral("&Ručne"));
  mniRucne->setObjectName(QStringLiteral("mniRucne"));
  mniRucne->setCheckable(true);
  // Ctrl+D stays the line's delete.
  mniRucne->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  connect(mniRucne, &QAction::triggered, this, [this] { mniRucneClick(); });
}

TSYS_DokladUctForm::~TSYS_DokladUctForm() = default;

TSYS_Zaznam& TSYS_DokladUctForm::ZaznamTriedy(int nTrieda) {
  std::unique_ptr<TSYS_Zaznam>& p = mZaznamy[nTrieda];
  if (!p) {
    p = CreateTriedaZaznam(nTrieda);
    p->bCisloPriUlozeni = true;
  }
  return *p;
}

int TSYS_DokladUctForm::PoziciaRucneDPH(const QString& sFormName) {
  return int(FormyRucneDPH().indexOf(sFormName.toUpper())) + 1;
}

bool TSYS_DokladUctForm::JeRucneDPH() const {
  const int n = PoziciaRucneDPH(objectName());
  return n > 0 && SYS_Global->GetGlobalVar(SYS_Global->sgDPHRucne).mid(n - 1, 1) == QLatin1String("1");
}

void TSYS_DokladUctForm::mniRucneClick() {
  const int n = PoziciaRucneDPH(objectName());
  if (!bVizualny || n == 0)
    return;
  // A stored value shorter than the table reads its missing positions as "0".
  QString s = SYS_Global->GetGlobalVar(SYS_Global->sgDPHRucne).leftJustified(FormyRucneDPH().size(), QLatin1Char('0'));
  const bool bZapnute = s[n - 1] != QLatin1Char('1');
  s[n - 1] = bZapnute ? QLatin1Char('1') : QLatin1Char('0');
  SYS_Global->SetGlobalVar(SYS_Global->sgDPHRucne, s);
  mniRucne->setChecked(bZapnute);
}

void TSYS_DokladUctForm::FormCreate() {
  TSYS_DokladForm::FormCreate();
  FPrepocetMien = nullptr;
  mniVypocet->menuAction()->setVisible(PoziciaRucneDPH(objectName()) > 0);
  for (TSYS_DBDateEdit* p : findChildren<TSYS_DBDateEdit*>()) {
    if (p->Link().FieldName().compare(QLatin1String("DATUM_KURZU"), Qt::CaseInsensitive) != 0)
      continue;
    connect(p, &QLineEdit::editingFinished, this, [this, p] { DatumKurzuExit(p, p->Link().FieldName()); });
  }
}

void TSYS_DokladUctForm::showEvent(QShowEvent* e) {
  TSYS_DokladForm::showEvent(e);
  mniRucne->setChecked(JeRucneDPH());
  // The mode of the record held, again: a form used from code set neither the period
  // labels nor the editors that depend on the database. A line in edit puts the
  // header in edit too.
  if (!e->spontaneous() && Hlavicka.Active())
    FRezim(Hlavicka.State() == TDataSetState::Browse   ? QStringLiteral("B")
           : Hlavicka.State() == TDataSetState::Insert ? QStringLiteral("I")
                                                       : QStringLiteral("E"));
}

bool TSYS_DokladUctForm::JeBankovyVypis() const { return objectName().toUpper() == QLatin1String("UCT_BANKAFORM"); }

void TSYS_DokladUctForm::DatumKurzuExit(QWidget* pEditor, const QString& sField) {
  if (!bVizualny || (Hlavicka.State() != TDataSetState::Edit && Hlavicka.State() != TDataSetState::Insert))
    return;
  TSYS_Field& datum = Hlavicka.FieldByName(sField);
  Currency nKurz, nPocet;
  if (GetKurz(Hlavicka.FieldByName(QStringLiteral("MENA")).AsInteger(), datum.AsDate(), nKurz, nPocet, false)) {
    Hlavicka.FieldByName(QStringLiteral("KURZ")).SetAsCurrency(nKurz);
    Hlavicka.FieldByName(QStringLiteral("POCET_MENY")).SetAsCurrency(nPocet);
    return;
  }
  datum.Clear();
  Hlavicka.FieldByName(QStringLiteral("KURZ")).Clear();
  Hlavicka.FieldByName(QStringLiteral("POCET_MENY")).Clear();
  pEditor->setFocus();
}

bool TSYS_DokladUctForm::FAfterReset() {
  if (!TSYS_DokladForm::FAfterReset())
    return false;
  Hlavicka.FieldByName(QStringLiteral("STAV")).SetAsString(QStringLiteral("Z"));
  VyprazdniObdobie();
  return true;
}

void TSYS_DokladUctForm::ObdobieRezimu(const QString& sRezim) {
  if (!bVizualny)
    return;
  if (sRezim == QLatin1String("B"))
    ZobrazObdobie();
  else
    VyprazdniObdobie();
}

bool TSYS_DokladUctForm::FRezim(const QString& sRezim) {
  const bool b = TSYS_DokladForm::FRezim(sRezim);
  if (b)
    ObdobieRezimu(sRezim);
  return b;
}

bool TSYS_DokladUctForm::FRezimPolozka(const QString& sRezim) {
  const bool b = TSYS_DokladForm::FRezimPolozka(sRezim);
  if (b)
    ObdobieRezimu(sRezim);
  return b;
}

bool TSYS_DokladUctForm::StrazRiadkov(const QString& sKonec) {
  return StrazDokladu(Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger(),
                      Hlavicka.FieldByName(QStringLiteral("STAV")).AsString(), sKonec);
}

bool TSYS_DokladUctForm::StrazRozuctovaneho(bool bPolozka) {
  if (Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R"))
    return true;
  if (bPolozka) {
    sCanEditMessage = QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať ! "
                                     "Pred opravou doklad najskôr stornujte !");
    return false;
  }
  SYS_Error->SetInfo(QStringLiteral("Doklad už bol účtovaný a dá sa len čiastočne opravovať ! "
                                    "Pred celkovou opravou doklad najskôr stornujte !"));
  return true;
}

void TSYS_DokladUctForm::NastavHlavnuMenu() {
  Hlavicka.FieldByName(QStringLiteral("MENA")).SetAsInteger(SYS_Global->GetHlavnaMenaID());
  Hlavicka.FieldByName(QStringLiteral("MENA_REFER")).SetAsString(SYS_Global->GetHlavnaMena());
  Hlavicka.FieldByName(QStringLiteral("POCET_MENY")).SetAsCurrency(Currency(1));
  Hlavicka.FieldByName(QStringLiteral("KURZ")).SetAsCurrency(Currency(1));
}

bool TSYS_DokladUctForm::StrazDokladu(int nDoklad, const QString& sStav, const QString& sKonec) {
  if (JePoUzavierkeDPH(nDoklad)) {
    SYS_Error->SetFail(QStringLiteral("Doklad je po uzávierke DPH, ") + sKonec);
    return false;
  }
  if (sStav == QLatin1String("R")) {
    SYS_Error->SetFail(QStringLiteral("Doklad je v stave \"Rozúčtovaný\", ") + sKonec);
    return false;
  }
  return true;
}

bool TSYS_DokladUctForm::FBeforeResetPolozka() {
  if (!TSYS_DokladForm::FBeforeResetPolozka() || !StrazRiadkov(QStringLiteral("nahrávanie riadkov nie je povolené !")))
    return false;
  if (!dphRiadkov)
    return true;
  const TSYS_Field& datum = Hlavicka.FieldByName(dphRiadkov->sDatum);
  const QString sPovinny = ZaznamHlavicky.Vlastnosti(dphRiadkov->sDatum).sPovinny;
  if (datum.IsNull())
    return Odmietni(sPovinny.isEmpty() ? QStringLiteral("Dátum je povinný údaj !") : sPovinny,
                    EditorPola(Hlavicka, dphRiadkov->sDatum));
  if (bVizualny && JeMimoRoka(datum.AsDate()))
    return Odmietni(QStringLiteral("Dátum je mimo účtovného roka !"), EditorPola(Hlavicka, dphRiadkov->sDatum));
  return true;
}

void TSYS_DokladUctForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladForm::AfterCiselnik(sField, nCS);
  if (!dphRiadkov || nCS < 1 || sField.compare(QLatin1String("sadzba"), Qt::CaseInsensitive) != 0)
    return;
  if (!dphRiadkov->sOdsek.isEmpty() && Polozka.FieldByName(dphRiadkov->sOdsek).AsString().trimmed().isEmpty())
    Polozka.FieldByName(dphRiadkov->sOdsek).SetAsString(QStringLiteral("1"));
  if (!KontrolaRokaDPH(Hlavicka.FieldByName(dphRiadkov->sDatum).AsDate(), false))
    FillLookup(&Polozka, sField, 0);
}

bool TSYS_DokladUctForm::FBeforeDeletePolozka() {
  return TSYS_DokladForm::FBeforeDeletePolozka() && StrazRiadkov(QStringLiteral("vymazanie nie je povolené !"));
}

void TSYS_DokladUctForm::VyprazdniObdobie() {
  for (QLabel* p : {lblDan, lblObdobie, lblUzavrete, lblDodatocne})
    p->clear();
}

void TSYS_DokladUctForm::ZobrazObdobie() {
  try {
    auto q = CreateQuery();
    QString sSql = QStringLiteral("SELECT dph_mesiac, dph_rok, opravne FROM ksz.suma_dph WHERE prv_doklad = :doklad");
    const bool bRiadok = nCislo_triedy == nTriedaBanky && Polozka.Active() && !Polozka.IsEmpty();
    if (bRiadok)
      sSql += QStringLiteral(" AND prv_riadok = :riadok");
    q->SQL = QStringList{sSql + QStringLiteral(" ORDER BY cislo_subjektu LIMIT 1")};
    q->SetParam(QStringLiteral("doklad"), Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger());
    if (bRiadok)
      q->SetParam(QStringLiteral("riadok"), Polozka.FieldByName(QStringLiteral("RIADOK")).AsInteger());
    q->Open();
    if (q->IsEmpty()) {
      VyprazdniObdobie();
      return;
    }
    const QString sMesiac = q->FieldByName(QStringLiteral("dph_mesiac")).AsString().trimmed();
    const QString sRok = q->FieldByName(QStringLiteral("dph_rok")).AsString();
    const bool bOpr = q->FieldByName(QStringLiteral("opravne")).AsString() == QLatin1String("A");
    const int nOtvorene = StrToIntDef(SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie, sRok).trimmed(), 0);
    lblDan->setText(QStringLiteral("Daň. obd.:"));
    lblDodatocne->setText(bOpr ? QStringLiteral("DODATOČNÉ") : QString());
    bool bUzavrete;
    if (!sMesiac.startsWith(QLatin1Char('0'))) {
      lblObdobie->setText(GetNazovStvrtroka(sMesiac) + QLatin1Char(' ') + sRok);
      bUzavrete = sMesiac.mid(1, 2) < PadLeft(QString::number(nOtvorene), 3, QStringLiteral("0")).mid(1, 2);
    } else {
      lblObdobie->setText(GetNazovMesiaca(sMesiac.toInt()) + QLatin1Char(' ') + sRok);
      bUzavrete = sMesiac.toInt() < nOtvorene;
    }
    if (JeRokPocStavu())
      bUzavrete = false;
    if (JeRokUzavretyDPH(nOtvorene))
      bUzavrete = true;
    if (bOpr)
      bUzavrete = false;
    lblUzavrete->setText(bUzavrete ? QStringLiteral("( uzavreté )") : QString());
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri určovaní daňového obdobia !"), ExceptionText(std::current_exception())));
  }
}

bool TSYS_DokladUctForm::GetObdobieDPH(QString& sMesiac, QString& sRok, bool& bOpravneObd, const QDate& dDatum) {
  try {
    sRok = QString::number(dDatum.year());
    const int nOtvorene = StrToIntDef(SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie, sRok).trimmed(), 0);
    const bool bMesacny = SYS_Global->GetLokalVar(SYS_Global->srMesacnyPlatca, sRok) == QLatin1String("A");
    if (bMesacny) {
      sMesiac = PadLeft(QString::number(dDatum.month()), 3, QStringLiteral("0"));
      bOpravneObd = dDatum.month() < nOtvorene;
    } else {
      sMesiac = GetKodObdobiaDPH(dDatum.month());
      bOpravneObd = sMesiac.left(1) < QString::number(nOtvorene).left(1);
    }
    // The first year knows no corrective periods.
    if (bOpravneObd && JeRokPocStavu())
      bOpravneObd = false;
    return !SYS_Error->Failed();
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri nastavení daňového obdobia !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_DokladUctForm::UpdateObdobieDPH(int nDoklad, const QDate& dDatum) {
  if (!KontrolaRokaDPH(dDatum, true))
    return false;
  return SYS_ConnectionForm->RunInTransaction(sChybaDPH, [&] {
    auto q = CreateQuery();
    q->SQL = QStringList{QStringLiteral("SELECT datum FROM ksz.suma_dph WHERE prv_doklad = :doklad "
                                        "ORDER BY cislo_subjektu FOR UPDATE")};
    q->SetParam(QStringLiteral("doklad"), nDoklad);
    q->Open();
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("datum")).AsDate() == dDatum)
      return;
    QString sMesiac, sRok;
    bool bOpr = false;
    if (!GetObdobieDPH(sMesiac, sRok, bOpr, dDatum))
      throw EAbort();
    auto u = CreateQuery();
    u->SQL = QStringList{QStringLiteral("UPDATE ksz.suma_dph SET datum = :datum, dph_mesiac = :mesiac, dph_rok = :rok, "
                                        "opravne = :opravne WHERE prv_doklad = :doklad")};
    u->SetParam(QStringLiteral("datum"), dDatum);
    u->SetParam(QStringLiteral("mesiac"), sMesiac);
    u->SetParam(QStringLiteral("rok"), sRok.toInt());
    u->SetParam(QStringLiteral("opravne"), bOpr ? QStringLiteral("A") : QStringLiteral("N"));
    u->SetParam(QStringLiteral("doklad"), nDoklad);
    u->ExecSQL();
  });
}

bool TSYS_DokladUctForm::SaveSumaDPH(const TSumaDPHRiadku& r) {
  try {
    TSYS_Zaznam& zDPH = ZaznamTriedy(nTriedaDPH);
    const auto pole = [this](const char* s) -> TSYS_Field& { return Polozka.FieldByName(QString::fromLatin1(s)); };
    Currency nSumaCM = pole("SUMA_R_CM").AsCurrency();
    const Currency nSumaTM = pole("SUMA_R").AsCurrency();
    const int nSadzba = pole("SADZBA").AsInteger();
    const int nMena = Hlavicka.FieldByName(QStringLiteral("MENA")).AsInteger();
    QDate dKurz = r.dDatumDPH;
    Currency nKurz, nPocet;
    // Of the drawn advance: the rest undrawn, in its currency and in the main one.
    Currency nZvysokCM, nZvysokTM;
    if (r.bCerpanie) {
      auto z = CreateQuery();
      z->SQL = QStringList{QStringLiteral("SELECT suma, suma_cerp, suma_cm, suma_cerp_cm, kurz, pocet_meny, d_vystav "
                                          "FROM ksz.zalohy WHERE cislo_subjektu = :zaloha")};
      z->SetParam(QStringLiteral("zaloha"), pole("ZALOHA").AsInteger());
      z->Open();
      if (z->IsEmpty())
        throw EKolmar(QStringLiteral("Záloha čerpaná riadkom neexistuje !"));
      const auto zal = [&z](const char* s) { return z->FieldByName(QString::fromLatin1(s)).AsCurrency(); };
      nKurz = zal("kurz");
      nPocet = zal("pocet_meny");
      nZvysokCM = zal("suma_cm") - zal("suma_cerp_cm");
      nZvysokTM = zal("suma") - zal("suma_cerp");
      dKurz = z->FieldByName(QStringLiteral("d_vystav")).AsDate();
    } else {
      nKurz = Hlavicka.FieldByName(QStringLiteral("KURZ")).AsCurrency();
      nPocet = Hlavicka.FieldByName(QStringLiteral("POCET_MENY")).AsCurrency();
      Currency nKurzRiadku, nPocetRiadku;
      if (JeBankovyVypis() &&
          GetKurz(nMena, pole("DATUM_KURZU_O").AsDate(), nKurzRiadku, nPocetRiadku, true)) {
        nKurz = nKurzRiadku;
        nPocet = nPocetRiadku;
      }
      dKurz = r.dDatumKurzu;
    }
    // The header shows its currency's code beside its number; read only where it does not.
    const TSYS_Field* pMenaRefer = Hlavicka.FindField(QStringLiteral("MENA_REFER"));
    const QString sMena =
        pMenaRefer && !pMenaRefer->AsString().isEmpty() ? pMenaRefer->AsString() : GetReferSubjektu(nMena);
    const bool bCudzia = sMena != SYS_Global->GetHlavnaMena();
    const bool bRucne = bVizualny && JeRucneDPH();
    const QString sCaption = QStringLiteral("Suma celkom ") + sMena + QLatin1Char(':');
    const auto prepocet = [&](const Currency& c) { return PrepocetNaHlavnuMenu(c, nKurz, nPocet); };

    Currency celkomTM;
    if (bCudzia) {
      celkomTM = prepocet(nSumaCM);
      if (JeBankovyVypis() && nSadzba == 0 && bVizualny) {
        TUCT_Kurz1Form dialog(this);
        dialog.Enter(sMena, nSumaCM, nKurz, nPocet, celkomTM, 0);
        nSumaCM = dialog.SumaCM();
        celkomTM = dialog.SumaSK();
      }
    } else {
      celkomTM = nSumaTM;
    }

    // Every save of the line replaces its record.
    if (const int nStary = ZaznamRiadku(QStringLiteral("ksz.suma_dph"), pole("CISLO_SUBJEKTU").AsInteger(),
                                        pole("RIADOK").AsInteger(), true);
        nStary > 0 && !DeleteSubjekt(nStary))
      throw EAbort();

    Currency dphTM, dphCM;
    if (nSadzba != 0) {
      Currency zakladTM = nSumaTM, zakladCM = nSumaCM, uprTM, uprCM, celkomCM;
      const auto rozdel = [&](Currency& z, Currency& d, Currency& u, Currency& c, bool bVynutene) {
        if (!VypocetDPH(nSadzba, r.bSDPH, r.sOdsek, z, d, u, c, dKurz, 2, bVynutene))
          throw EAbort(); // reported by the computation
      };
      const auto celkom = [bSDPH = r.bSDPH](const Currency& z, const Currency& d) { return bSDPH ? z + d : z; };
      if (bCudzia) {
        rozdel(zakladCM, dphCM, uprCM, celkomCM, false);
        bool bDialogTM = false;
        if (bRucne) {
          zakladTM = prepocet(zakladCM + dphCM);
          rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
          TUCT_DPHRucneForm dialog(this);
          dialog.lblSumaCelkom->setText(sCaption);
          dialog.bDphCerpanie = r.bCerpanie;
          dialog.Enter(nSadzba, zakladCM + dphCM, zakladCM, dphCM, uprCM, zakladTM + dphTM, zakladTM, dphTM, uprTM,
                       r.sOdsek, dKurz, 2);
          zakladCM = dialog.Hodnota(QStringLiteral("SUMA_ZAKLAD"));
          dphCM = dialog.Hodnota(QStringLiteral("SUMA_DPH"));
          uprCM = dialog.Hodnota(QStringLiteral("SUMA_DPH_UPR"));
          if ((bDialogTM = dialog.UpravitTM())) {
            zakladTM = dialog.Hodnota(QStringLiteral("SUMA_ZAKLAD_TM"));
            dphTM = dialog.Hodnota(QStringLiteral("SUMA_DPH_TM"));
            uprTM = dialog.Hodnota(QStringLiteral("SUMA_DPH_UPR_TM"));
            celkomTM = celkom(zakladTM, dphTM);
          }
        }
        celkomCM = celkom(zakladCM, dphCM);
        pole("SUMA_R_CM").SetAsCurrency(celkomCM);
        if (r.bCerpanie) {
          // The last drawing takes exactly the advance's undrawn rest, whatever the rate gives.
          zakladTM = nZvysokCM + zakladCM + dphCM == Currency() ? -nZvysokTM : prepocet(zakladCM + dphCM);
          rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
        } else if (r.bSumaTM) {
          zakladTM = nSumaTM;
          rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
        } else {
          if (!bDialogTM) {
            zakladTM = prepocet(zakladCM + dphCM);
            rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
          }
          if (JeBankovyVypis() && bVizualny) {
            TUCT_Kurz1Form dialog(this);
            dialog.edtSumaCM->setEnabled(false);
            dialog.Enter(sMena, zakladCM + dphCM, nKurz, nPocet, zakladTM + dphTM, 0);
            zakladTM = dialog.SumaSK();
            rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
          }
        }
      } else {
        rozdel(zakladTM, dphTM, uprTM, celkomTM, false);
        if (bRucne) {
          TUCT_DPHRucneForm dialog(this);
          dialog.lblSumaCelkom->setText(sCaption);
          dialog.bDphCerpanie = r.bCerpanie;
          dialog.chkTM->setEnabled(false);
          dialog.Enter(nSadzba, zakladTM + dphTM, zakladTM, dphTM, uprTM, Currency(), Currency(), Currency(), Currency(),
                       r.sOdsek, dKurz, 2);
          zakladTM = dialog.Hodnota(QStringLiteral("SUMA_ZAKLAD"));
          dphTM = dialog.Hodnota(QStringLiteral("SUMA_DPH"));
          uprTM = dialog.Hodnota(QStringLiteral("SUMA_DPH_UPR"));
          celkomTM = celkom(zakladTM, dphTM);
          pole("SUMA_R").SetAsCurrency(celkomTM);
        }
        zakladCM = zakladTM;
        dphCM = dphTM;
        uprCM = uprTM;
      }
      if (!zDPH.FReset(nZlozkaDPH))
        throw EAbort(); // the reset has reported
      zDPH.Pole("PRV_DOKLAD").SetAsInteger(Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger());
      zDPH.Pole("PRV_RIADOK").SetAsInteger(pole("RIADOK").AsInteger());
      zDPH.Pole("DATUM").SetAsDate(r.dDatumDPH);
      zDPH.Pole("ZAKLAD").SetAsCurrency(zakladTM);
      zDPH.Pole("ZAKLAD_CM").SetAsCurrency(zakladCM);
      zDPH.Pole("DPH").SetAsCurrency(dphTM);
      zDPH.Pole("DPH_CM").SetAsCurrency(dphCM);
      zDPH.Pole("UPR_DPH").SetAsCurrency(uprTM);
      zDPH.Pole("UPR_DPH_CM").SetAsCurrency(uprCM);
      zDPH.Pole("DPH_MESIAC").SetAsString(r.sAktMesiac);
      zDPH.Pole("DPH_ROK").SetAsInteger(r.sAktRokDPH.toInt());
      zDPH.Pole("OPRAVNE").SetAsString(r.bOpravneObd ? QStringLiteral("A") : QStringLiteral("N"));
      zDPH.Pole("CERPANIE").SetAsString(r.bCerpanie ? QStringLiteral("A") : QStringLiteral("N"));
      zDPH.Pole("STRANA").SetAsString(r.sZnamienko == QLatin1String("-") ? QStringLiteral("VST") : QStringLiteral("VYS"));
      if (!zDPH.FUpdate(true))
        throw EAbort(); // the class's save has reported
    } else if (bRucne && bCudzia) {
      TUCT_DPHRucneForm dialog(this);
      dialog.lblSumaCelkom->setText(sCaption);
      dialog.edtSumaDPH->setEnabled(false);
      dialog.edtSumaDPH_Upr->setEnabled(false);
      dialog.Enter(0, nSumaCM, nSumaCM, Currency(), Currency(), celkomTM, celkomTM, Currency(), Currency(),
                   QStringLiteral("1"), r.dDatumDPH, 2);
      nSumaCM = dialog.Hodnota(QStringLiteral("SUMA_CELKOM"));
      if (dialog.UpravitTM())
        celkomTM = dialog.Hodnota(QStringLiteral("SUMA_CELKOM_TM"));
    }
    if (nSadzba == 0)
      pole("SUMA_R_CM").SetAsCurrency(nSumaCM);
    if (bCudzia)
      pole("SUMA_R").SetAsCurrency(celkomTM);
    else
      pole("SUMA_R_CM").SetAsCurrency(celkomTM);
    pole("DPH").SetAsCurrency(dphTM);
    pole("DPH_CM").SetAsCurrency(dphCM);
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChybaDPH, ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_DokladUctForm::FBeforeUpdate() {
  if (!TSYS_DokladForm::FBeforeUpdate())
    return false;
  // The line just saved is in the records already.
  return !dphRiadkov || (PrepocetSumDPH(nCislo_subjektu, {{dphRiadkov->sSuma, QStringLiteral("dph")}}) &&
                         UpdateObdobieDPH(nCislo_subjektu, Hlavicka.FieldByName(dphRiadkov->sDatum).AsDate()));
}

bool TSYS_DokladUctForm::FBeforeUpdatePolozka() {
  if (!TSYS_DokladForm::FBeforeUpdatePolozka())
    return false;
  if (!dphRiadkov)
    return true;
  const QDate dDatum = Hlavicka.FieldByName(dphRiadkov->sDatum).AsDate();
  const QString sOdsek = dphRiadkov->sOdsek.isEmpty() ? QString() : Polozka.FieldByName(dphRiadkov->sOdsek).AsString();
  return SaveSumaDPHObdobia(
      {.sZnamienko = dphRiadkov->sZnamienko, .sOdsek = sOdsek, .dDatumDPH = dDatum, .dDatumKurzu = dDatum});
}

bool TSYS_DokladUctForm::FBeforeDeletePolozkaInTrans() {
  return TSYS_DokladForm::FBeforeDeletePolozkaInTrans() &&
         (!dphRiadkov || DeleteSumaDPH(nCislo_subjektu, Polozka.FieldByName(QStringLiteral("riadok")).AsInteger()));
}

bool TSYS_DokladUctForm::FAfterDeletePolozka() {
  return TSYS_DokladForm::FAfterDeletePolozka() &&
         (!dphRiadkov || PrepocetSumDPH(nCislo_subjektu, {{dphRiadkov->sSuma, QStringLiteral("dph")}}));
}

bool TSYS_DokladUctForm::SaveSumaDPHObdobia(TSumaDPHRiadku r) {
  if (JePoUzavierkeDPH(nCislo_subjektu)) {
    SYS_Error->SetFail(QStringLiteral("Doklad je po uzávierke DPH, oprava riadkov nie je povolená !"));
    return false;
  }
  if (!GetObdobieDPH(sAktMes, sAktRok, bOpravne, r.dDatumDPH))
    return false;
  r.sAktMesiac = sAktMes;
  r.sAktRokDPH = sAktRok;
  r.bOpravneObd = bOpravne;
  return SaveSumaDPH(r);
}

bool TSYS_DokladUctForm::PrepocetSumDPH(int nDoklad, const QList<std::pair<QString, QString>>& aPolia) {
  try {
    QStringList aSumy;
    for (const auto& [sPole, sStlpec] : aPolia)
      aSumy << QStringLiteral("coalesce(sum(%1), 0)").arg(CheckedIdentifier(sStlpec));
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT %1 FROM ksz.suma_dph WHERE prv_doklad = :doklad").arg(aSumy.join(QStringLiteral(", "))),
        {{QStringLiteral("doklad"), nDoklad}});
    for (int i = 0; i < aPolia.size(); ++i)
      Hlavicka.FieldByName(aPolia[i].first).SetAsCurrency(r.AsCurrency(0, i));
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri prepočte stavu dokladu !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_DokladUctForm::DeleteSumaDPH(int nDoklad, int nRiadok) {
  try {
    const int nZaznam = ZaznamRiadku(QStringLiteral("ksz.suma_dph"), nDoklad, nRiadok, true);
    if (nZaznam > 0 && !DeleteSubjekt(nZaznam))
      throw EAbort();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní DPH dokladu %1 !").arg(GetReferSubjektu(nDoklad)),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_DokladUctForm::GetSumaUhrady(int nDoklad, int nMena, const QDate& dDatum, QString& sNazov, QString& sParznak,
                                       int& nPartner, Currency& nSuma, Currency& nSumaCM) {
  if (nDoklad < 1)
    return false;
  try {
    const int nTrieda = GetTriedaSubjektu(nDoklad);
    if (nTrieda == 0)
      throw EAbort();
    TUCT_TriednyForm frmDoklad(nTrieda);
    if (!frmDoklad->FRetrieve(nDoklad))
      throw EAbort();
    const int nMenaDokladu = frmDoklad.Pole("MENA").AsInteger();
    const bool bDokladH = JeHlavnaMena(nMenaDokladu), bPlatbaH = JeHlavnaMena(nMena);
    const Currency U = frmDoklad.Pole("NEUHR_SUMA_CM").AsCurrency();
    Currency nKurzD, nPocetD, nKurzP, nPocetP;
    if (nMenaDokladu == nMena) {
      nSumaCM = U;
      if (bPlatbaH) {
        nSuma = U;
      } else {
        Kurz(nMena, dDatum, nKurzP, nPocetP);
        nSuma = PrepocetNaHlavnuMenu(U, nKurzP, nPocetP);
      }
    } else if (bPlatbaH) {
      Kurz(nMenaDokladu, dDatum, nKurzD, nPocetD);
      nSuma = PrepocetNaHlavnuMenu(U, nKurzD, nPocetD);
      nSumaCM = nSuma;
    } else if (bDokladH) {
      Kurz(nMena, dDatum, nKurzP, nPocetP);
      nSumaCM = PrepocetZHlavnejMeny(U, nKurzP, nPocetP);
      nSuma = U;
    } else {
      Kurz(nMenaDokladu, dDatum, nKurzD, nPocetD);
      Kurz(nMena, dDatum, nKurzP, nPocetP);
      // Through the main currency, kept to four decimals on the way.
      const Currency M = PrepocetNaHlavnuMenu(U, nKurzD, nPocetD, 4);
      nSumaCM = PrepocetZHlavnejMeny(M, nKurzP, nPocetP);
      nSuma = PrepocetNaHlavnuMenu(nSumaCM, nKurzP, nPocetP);
    }
    sParznak = frmDoklad.Pole("PARZNAK").AsString();
    nPartner = frmDoklad.Pole("PARTNER").AsInteger();
    sNazov = frmDoklad.Pole("NAZOV").AsString();
    return true;
  } catch (const EAbort&) {
    return false; // reported where it failed
  } catch (...) {
    const QString sText = ExceptionText(std::current_exception());
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní sumy úhrady !"), sText));
    return false;
  }
}

bool TSYS_DokladUctForm::SaveUhrada(const QString& sTyp, int nDoklad, int nRiadok, int nPartner,
                                    const QString& sParznak, Currency& nSuma, Currency& nSumaCM, int nMena,
                                    const QDate& dDatum, int nParovy, const QDate& dDatumUhrady) {
  try {
    TSYS_Zaznam& zUhrada = ZaznamTriedy(nTriedaUhrad);
    const QString sPrerusene = QStringLiteral("Prepočet sumy úhrady bol prerušený !");
    const bool bPlatbaH = JeHlavnaMena(nMena);
    Currency nKurzP, nPocetP;
    Currency nSumaDokladu, nRozdiel; // in the paid document's currency; the exchange difference
    int nMenaZaznamu = nMena;
    if (nParovy == 0) {
      if (!bPlatbaH) {
        Kurz(nMena, dDatum, nKurzP, nPocetP);
        nSuma = PrepocetNaHlavnuMenu(nSumaCM, nKurzP, nPocetP);
      } else {
        nSumaCM = nSuma;
      }
      nSumaDokladu = nSumaCM;
    } else {
      const int nTrieda = GetTriedaSubjektu(nParovy);
      if (nTrieda == 0)
        throw EAbort();
      TUCT_TriednyForm frmDoklad(nTrieda);
      if (!frmDoklad->FRetrieve(nParovy))
        throw EAbort();
      const int nMenaDokladu = frmDoklad.Pole("MENA").AsInteger();
      nMenaZaznamu = nMenaDokladu;
      const bool bDokladH = JeHlavnaMena(nMenaDokladu);
      const Currency nKurzDokladu = frmDoklad.Pole("KURZ").AsCurrency();
      const Currency nPocetDokladu = frmDoklad.Pole("POCET_MENY").AsCurrency();
      // An amount of the paid document's currency at the rate it was booked at.
      const auto kurzomDokladu = [&](const Currency& c) { return PrepocetNaHlavnuMenu(c, nKurzDokladu, nPocetDokladu); };
      const bool bDialog = bVizualny;
      const auto dialog1 = [&](const QString& sMenaDialogu, const Currency& nCM, const Currency& nKurz,
                               const Currency& nPocet, Currency& nCMVysledok, Currency& nSKVysledok) {
        TUCT_Kurz1Form dialog(this);
        if (dialog.Enter(sMenaDialogu, nCM, nKurz, nPocet, nSuma, nParovy) != QDialog::Accepted)
          throw EKolmar(sPrerusene);
        nCMVysledok = dialog.SumaCM();
        nSKVysledok = dialog.SumaSK();
      };
      // The payment is in a foreign currency: its amount in the home currency at the day's rate.
      const auto platbaVCudzejMene = [&] {
        Kurz(nMena, dDatum, nKurzP, nPocetP);
        nSuma = PrepocetNaHlavnuMenu(nSumaCM, nKurzP, nPocetP);
        if (bDialog) {
          dialog1(GetReferSubjektu(nMena), nSumaCM, nKurzP, nPocetP, nSumaCM, nSuma);
        } else if (FPrepocetMien) {
          FPrepocetMien(nSuma, nSumaCM, nSumaCM);
        }
      };
      bool bBezRozdielu = false;
      if (nMenaDokladu == nMena && bPlatbaH) {
        nSumaCM = nSuma;
        nSumaDokladu = nSuma;
        bBezRozdielu = true;
      } else if (nMenaDokladu == nMena) {
        platbaVCudzejMene();
        nSumaDokladu = nSumaCM;
      } else if (bPlatbaH) {
        Currency nKurzD, nPocetD;
        Kurz(nMenaDokladu, dDatum, nKurzD, nPocetD);
        nSumaCM = nSuma;
        nSumaDokladu = PrepocetZHlavnejMeny(nSuma, nKurzD, nPocetD);
        if (bDialog) {
          dialog1(frmDoklad.Pole("MENA_REFER").AsString(), nSumaDokladu, nKurzD, nPocetD, nSumaDokladu, nSuma);
        } else if (FPrepocetMien) {
          FPrepocetMien(nSuma, nSumaDokladu, nSumaDokladu);
        }
        nSumaCM = nSuma;
      } else if (bDokladH) {
        platbaVCudzejMene();
        nSumaDokladu = nSuma;
        bBezRozdielu = true;
      } else {
        Currency nKurzD, nPocetD;
        Kurz(nMena, dDatum, nKurzP, nPocetP);
        Kurz(nMenaDokladu, dDatum, nKurzD, nPocetD);
        nSuma = PrepocetNaHlavnuMenu(nSumaCM, nKurzP, nPocetP);
        nSumaDokladu = PrepocetZHlavnejMeny(nSuma, nKurzD, nPocetD);
        if (bDialog) {
          TUCT_Kurz2Form dialog(this);
          if (dialog.Enter(GetReferSubjektu(nMena), frmDoklad.Pole("MENA_REFER").AsString(), nSumaCM, nKurzP, nPocetP,
                           nSumaDokladu, nPocetD, nSuma) != QDialog::Accepted)
            throw EKolmar(sPrerusene);
          nSumaCM = dialog.SumaCM();
          nSuma = dialog.SumaSK();
          nSumaDokladu = dialog.SumaCM2();
        } else if (FPrepocetMien) {
          FPrepocetMien(nSuma, nSumaCM, nSumaDokladu);
        }
      }
      if (!bBezRozdielu)
        nRozdiel = nSuma - kurzomDokladu(nSumaDokladu);
      // The payment of the whole unpaid rest absorbs every rounding rest of the main currency.
      if (frmDoklad.Pole("NEUHR_SUMA_CM").AsCurrency() == nSumaDokladu)
        nRozdiel = nSuma - frmDoklad.Pole("NEUHR_SUMA").AsCurrency();
      // Extraordinary collection and payment documents settle a difference alone.
      if (bPlatbaH && !bDokladH && (nCislo_triedy == nTriedaMimoInk || nCislo_triedy == nTriedaMimoPlat) &&
          nSumaDokladu == Currency() && nSuma != Currency())
        nRozdiel = Currency();
    }

    const int nZaznam = ZaznamRiadku(QStringLiteral("ksz.uhrady"), nDoklad, nRiadok, true);
    if (nZaznam > 0) {
      if (!zUhrada.FRetrieve(nZaznam))
        throw EAbort();
      zUhrada.Hlavicka.Edit();
    } else if (!zUhrada.FReset(nZlozkaUhrad)) {
      throw EAbort();
    }
    zUhrada.Pole("PRV_DOKLAD").SetAsInteger(nDoklad);
    zUhrada.Pole("PRV_RIADOK").SetAsInteger(nRiadok);
    zUhrada.Pole("PARTNER").SetAsInteger(nPartner);
    zUhrada.Pole("PARZNAK").SetAsString(sParznak);
    zUhrada.Pole("SUMA").SetAsCurrency(nSuma);
    zUhrada.Pole("SUMA_CM").SetAsCurrency(nSumaDokladu);
    zUhrada.Pole("KURZ_ROZ").SetAsCurrency(nRozdiel);
    zUhrada.Pole("MENA").SetAsInteger(nMenaZaznamu);
    zUhrada.Pole("PAROVY").SetAsInteger(nParovy);
    zUhrada.Pole("TYP").SetAsString(sTyp);
    zUhrada.Pole("DATUM_UHRADY").SetAsDate(dDatumUhrady);
    if (!zUhrada.FUpdate(true))
      throw EKolmar(QStringLiteral("Aktualizácia dokladu úhrady nebola úspešná !"));
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri uložení dokladu úhrady !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_DokladUctForm::UpdateDatumUhrady(int nDoklad, const QDate& dDatum, int nRiadok) {
  try {
    auto q = CreateQuery();
    q->SQL = QStringList{QStringLiteral("UPDATE ksz.uhrady SET datum_uhrady = :datum WHERE prv_doklad = :doklad") +
                         (nRiadok > 0 ? QStringLiteral(" AND prv_riadok = :riadok") : QString())};
    q->SetParam(QStringLiteral("datum"), dDatum);
    q->SetParam(QStringLiteral("doklad"), nDoklad);
    if (nRiadok > 0)
      q->SetParam(QStringLiteral("riadok"), nRiadok);
    q->ExecSQL();
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri aktualizácií dátumu úhrady !"), ExceptionText(std::current_exception())));
    return false;
  }
}
