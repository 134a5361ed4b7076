#include "accounting/documents/UCT_DokladUctZaznam.h"

#include "accounting/documents/UCT_Kurz.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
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
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <algorithm>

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

// Paid document nDoklad as its class's record loads it, without a window; EAbort
// when it cannot be loaded (reported).
std::unique_ptr<TSYS_Zaznam> PlatenyDoklad(int nDoklad) {
  const int nTrieda = GetTriedaSubjektu(nDoklad);
  if (nTrieda == 0)
    throw EAbort();
  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
  if (!p->FRetrieve(nDoklad))
    throw EAbort();
  return p;
}

} // namespace

TUCT_DokladUctZaznam::TUCT_DokladUctZaznam() = default;
TUCT_DokladUctZaznam::~TUCT_DokladUctZaznam() = default;

TSYS_Zaznam& TUCT_DokladUctZaznam::ZaznamTriedy(int nTrieda) {
  std::unique_ptr<TSYS_Zaznam>& p = mZaznamy[nTrieda];
  if (!p) {
    p = CreateTriedaZaznam(nTrieda);
    p->bCisloPriUlozeni = true;
  }
  return *p;
}

// A bank statement's line may carry a rate of its own (DATUM_KURZU_O).
bool TUCT_DokladUctZaznam::JeBankovyVypis() const { return nCislo_triedy == nTriedaBanky; }

bool TUCT_DokladUctZaznam::FAfterReset() {
  Pole("STAV").SetAsString(QStringLiteral("Z"));
  return true;
}

bool TUCT_DokladUctZaznam::FBeforeResetPolozka() {
  if (!StrazRiadkov(QStringLiteral("nahrávanie riadkov nie je povolené !")))
    return false;
  if (!dphRiadkov)
    return true;
  const TSYS_Field& datum = Hlavicka.FieldByName(dphRiadkov->sDatum);
  const QString sPovinny = Popis.Vlastnosti(dphRiadkov->sDatum).sPovinny;
  if (datum.IsNull())
    return Odmietni(sPovinny.isEmpty() ? QStringLiteral("Dátum je povinný údaj !") : sPovinny, dphRiadkov->sDatum);
  if (bVizualny && JeMimoRoka(datum.AsDate()))
    return Odmietni(QStringLiteral("Dátum je mimo účtovného roka !"), dphRiadkov->sDatum);
  return true;
}

bool TUCT_DokladUctZaznam::FBeforeDeletePolozka() { return StrazRiadkov(QStringLiteral("vymazanie nie je povolené !")); }

bool TUCT_DokladUctZaznam::FBeforeUpdate() {
  // The line just saved is in the records already.
  return !dphRiadkov ||
         (PrepocetDPHRiadkov() && UpdateObdobieDPH(nCislo_subjektu, Hlavicka.FieldByName(dphRiadkov->sDatum).AsDate()));
}

int TUCT_DokladUctZaznam::CislovaneZapisy() const {
  const QVariantList a = UkladaneHodnoty(QStringLiteral("SADZBA"));
  return int(std::count_if(a.begin(), a.end(), [](const QVariant& v) { return v.toInt() != 0; }));
}

bool TUCT_DokladUctZaznam::FBeforeUpdatePolozka() {
  if (!dphRiadkov)
    return true;
  const QDate dDatum = Hlavicka.FieldByName(dphRiadkov->sDatum).AsDate();
  const QString sOdsek = dphRiadkov->sOdsek.isEmpty() ? QString() : Polozka.FieldByName(dphRiadkov->sOdsek).AsString();
  return SaveSumaDPHObdobia(
      {.sZnamienko = dphRiadkov->sZnamienko, .sOdsek = sOdsek, .dDatumDPH = dDatum, .dDatumKurzu = dDatum});
}

bool TUCT_DokladUctZaznam::FBeforeDeletePolozkaInTrans() {
  return !dphRiadkov || DeleteSumaDPH(nCislo_subjektu, Polozka.FieldByName(QStringLiteral("riadok")).AsInteger());
}

bool TUCT_DokladUctZaznam::FAfterDeletePolozka() { return !dphRiadkov || PrepocetDPHRiadkov(); }

bool TUCT_DokladUctZaznam::PrepocetDPHRiadkov() {
  return PrepocetSumDPH(nCislo_subjektu, {{dphRiadkov->sSuma, QStringLiteral("dph")}});
}

bool TUCT_DokladUctZaznam::GetObdobieDPH(QString& sMesiac, QString& sRok, bool& bOpravneObd, const QDate& dDatum) {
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

bool TUCT_DokladUctZaznam::UpdateObdobieDPH(int nDoklad, const QDate& dDatum) {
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

bool TUCT_DokladUctZaznam::SaveSumaDPH(const TSumaDPHRiadku& r) {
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
    TUCT_DokladUctPohlad* pDialogy = Dialogy();
    const bool bRucne = pDialogy && pDialogy->JeRucneDPH();
    using TSumy = TUCT_DokladUctPohlad::TSumy;
    // The user's split of the line in the shown form's dialog.
    const auto rucne = [&](int nSadzbaDialogu, const QString& sOdsek, const QDate& dDatum, bool bCerpanie,
                           const TSumy& cm, const TSumy& tm) {
      TUCT_DokladUctPohlad::TRucneDPH d;
      d.nSadzba = nSadzbaDialogu;
      d.sOdsek = sOdsek;
      d.dDatum = dDatum;
      d.sMena = sMena;
      d.bCudzia = bCudzia;
      d.bCerpanie = bCerpanie;
      d.cm = cm;
      d.tm = tm;
      pDialogy->FRucneDPH(d);
      return d;
    };
    const auto prepocet = [&](const Currency& c) { return PrepocetNaHlavnuMenu(c, nKurz, nPocet); };

    Currency celkomTM;
    if (bCudzia) {
      celkomTM = prepocet(nSumaCM);
      // A cancelled conversion stops the save, as the payment's dialog does.
      if (JeBankovyVypis() && nSadzba == 0 && pDialogy &&
          !pDialogy->FPrepocet(sMena, nSumaCM, nKurz, nPocet, celkomTM, 0, true))
        throw EAbort();
    } else {
      celkomTM = nSumaTM;
    }

    // Every save of the line replaces its record. A document this save writes first
    // has none yet, and nobody else sees its number before the commit.
    if (const int nStary = NovyDoklad() ? 0
                                        : ZaznamRiadku(QStringLiteral("ksz.suma_dph"), pole("CISLO_SUBJEKTU").AsInteger(),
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
          const auto d = rucne(nSadzba, r.sOdsek, dKurz, r.bCerpanie, {zakladCM + dphCM, zakladCM, dphCM, uprCM},
                               {zakladTM + dphTM, zakladTM, dphTM, uprTM});
          zakladCM = d.cm.nZaklad;
          dphCM = d.cm.nDPH;
          uprCM = d.cm.nUprDPH;
          if ((bDialogTM = d.bUpravitTM)) {
            zakladTM = d.tm.nZaklad;
            dphTM = d.tm.nDPH;
            uprTM = d.tm.nUprDPH;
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
          if (JeBankovyVypis() && pDialogy) {
            // Only the main-currency amount may change.
            Currency nCM = zakladCM + dphCM;
            zakladTM += dphTM;
            if (!pDialogy->FPrepocet(sMena, nCM, nKurz, nPocet, zakladTM, 0, false))
              throw EAbort();
            rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
          }
        }
      } else {
        rozdel(zakladTM, dphTM, uprTM, celkomTM, false);
        if (bRucne) {
          const auto d = rucne(nSadzba, r.sOdsek, dKurz, r.bCerpanie, {zakladTM + dphTM, zakladTM, dphTM, uprTM}, {});
          zakladTM = d.cm.nZaklad;
          dphTM = d.cm.nDPH;
          uprTM = d.cm.nUprDPH;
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
      // Without VAT only the totals are split.
      const auto d = rucne(0, QStringLiteral("1"), r.dDatumDPH, false, {nSumaCM, nSumaCM, {}, {}},
                           {celkomTM, celkomTM, {}, {}});
      nSumaCM = d.cm.nCelkom;
      if (d.bUpravitTM)
        celkomTM = d.tm.nCelkom;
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

bool TUCT_DokladUctZaznam::SaveSumaDPHObdobia(TSumaDPHRiadku r) {
  // The closing holds the VAT records the document had before the save: a document
  // the save writes first has none, and the lines saved together ask once.
  const quint64 nTransakcia = SYS_ConnectionForm->SQLConnect.Transakcia();
  if (!NovyDoklad() && (nTransakcia == 0 || nTransakcia != nUzavierkaOverena)) {
    if (JePoUzavierkeDPH(nCislo_subjektu)) {
      SYS_Error->SetFail(QStringLiteral("Doklad je po uzávierke DPH, oprava riadkov nie je povolená !"));
      return false;
    }
    nUzavierkaOverena = nTransakcia;
  }
  if (!GetObdobieDPH(sAktMes, sAktRok, bOpravne, r.dDatumDPH))
    return false;
  r.sAktMesiac = sAktMes;
  r.sAktRokDPH = sAktRok;
  r.bOpravneObd = bOpravne;
  return SaveSumaDPH(r);
}

bool TUCT_DokladUctZaznam::PrepocetSumDPH(int nDoklad, const QList<std::pair<QString, QString>>& aPolia) {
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

QString TUCT_DokladUctZaznam::DPHRiadku(const QString& sPolozka, const QString& sStlpec) {
  return QStringLiteral("(SELECT coalesce(sum(d.%1), 0) FROM ksz.suma_dph d WHERE d.prv_doklad = %2.cislo_subjektu "
                        "AND d.prv_riadok = %2.riadok)")
      .arg(sStlpec, sPolozka);
}

bool TUCT_DokladUctZaznam::DeleteSumaDPH(int nDoklad, int nRiadok) {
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

void TUCT_DokladUctZaznam::VyberKontaciu(int nKontacia) {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT p.ucet, p.utvar, p.okruh FROM ksz.kontacia_hlavicka k JOIN ksz.kontacia_polozka p "
                       "ON p.cislo_subjektu = k.cislo_subjektu WHERE k.cislo_subjektu = :k AND "
                       "coalesce(k.specialna, 'N') <> 'A' ORDER BY p.riadok LIMIT 1"),
        {{QStringLiteral("k"), nKontacia}});
    if (r.RowCount() == 0)
      return;
    SetOdkaz(Polozka, QStringLiteral("UCET"), int(r.AsInteger(0, 0)));
    SetOdkaz(Polozka, QStringLiteral("UTVAR"), int(r.AsInteger(0, 1)));
    SetOdkaz(Polozka, QStringLiteral("OKRUH"), int(r.AsInteger(0, 2)));
  } catch (...) {
    // The line stays as it was.
  }
}

bool TUCT_DokladUctZaznam::StrazDokladu(int nDoklad, const QString& sStav, const QString& sKonec) {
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

bool TUCT_DokladUctZaznam::GetSumaUhrady(int nDoklad, int nMena, const QDate& dDatum, QString& sNazov, QString& sParznak,
                                       int& nPartner, Currency& nSuma, Currency& nSumaCM) {
  if (nDoklad < 1)
    return false;
  try {
    const std::unique_ptr<TSYS_Zaznam> pDoklad = PlatenyDoklad(nDoklad);
    const int nMenaDokladu = pDoklad->Pole("MENA").AsInteger();
    const bool bDokladH = JeHlavnaMena(nMenaDokladu), bPlatbaH = JeHlavnaMena(nMena);
    const Currency U = pDoklad->Pole("NEUHR_SUMA_CM").AsCurrency();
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
    sParznak = pDoklad->Pole("PARZNAK").AsString();
    nPartner = pDoklad->Pole("PARTNER").AsInteger();
    sNazov = pDoklad->Pole("NAZOV").AsString();
    return true;
  } catch (const EAbort&) {
    return false; // reported where it failed
  } catch (...) {
    const QString sText = ExceptionText(std::current_exception());
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní sumy úhrady !"), sText));
    return false;
  }
}

bool TUCT_DokladUctZaznam::SaveUhrada(const QString& sTyp, int nDoklad, int nRiadok, int nPartner,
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
      const std::unique_ptr<TSYS_Zaznam> pDoklad = PlatenyDoklad(nParovy);
      const int nMenaDokladu = pDoklad->Pole("MENA").AsInteger();
      nMenaZaznamu = nMenaDokladu;
      const bool bDokladH = JeHlavnaMena(nMenaDokladu);
      const Currency nKurzDokladu = pDoklad->Pole("KURZ").AsCurrency();
      const Currency nPocetDokladu = pDoklad->Pole("POCET_MENY").AsCurrency();
      // An amount of the paid document's currency at the rate it was booked at.
      const auto kurzomDokladu = [&](const Currency& c) { return PrepocetNaHlavnuMenu(c, nKurzDokladu, nPocetDokladu); };
      TUCT_DokladUctPohlad* pDialogy = Dialogy();
      // The user confirms amount nCM of currency sMenaDialogu against the payment's main-currency amount.
      const auto dialog1 = [&](const QString& sMenaDialogu, Currency& nCM, const Currency& nKurz,
                               const Currency& nPocet) {
        if (!pDialogy->FPrepocet(sMenaDialogu, nCM, nKurz, nPocet, nSuma, nParovy, true))
          throw EKolmar(sPrerusene);
      };
      // The payment is in a foreign currency: its amount in the home currency at the day's rate.
      const auto platbaVCudzejMene = [&] {
        Kurz(nMena, dDatum, nKurzP, nPocetP);
        nSuma = PrepocetNaHlavnuMenu(nSumaCM, nKurzP, nPocetP);
        if (pDialogy) {
          dialog1(GetReferSubjektu(nMena), nSumaCM, nKurzP, nPocetP);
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
        if (pDialogy) {
          dialog1(pDoklad->Pole("MENA_REFER").AsString(), nSumaDokladu, nKurzD, nPocetD);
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
        if (pDialogy) {
          if (!pDialogy->FPrepocet2(GetReferSubjektu(nMena), pDoklad->Pole("MENA_REFER").AsString(), nSumaCM, nKurzP,
                                    nPocetP, nSumaDokladu, nPocetD, nSuma))
            throw EKolmar(sPrerusene);
        } else if (FPrepocetMien) {
          FPrepocetMien(nSuma, nSumaCM, nSumaDokladu);
        }
      }
      if (!bBezRozdielu)
        nRozdiel = nSuma - kurzomDokladu(nSumaDokladu);
      // The payment of the whole unpaid rest absorbs every rounding rest of the main currency.
      if (pDoklad->Pole("NEUHR_SUMA_CM").AsCurrency() == nSumaDokladu)
        nRozdiel = nSuma - pDoklad->Pole("NEUHR_SUMA").AsCurrency();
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

bool TUCT_DokladUctZaznam::UpdateDatumUhrady(int nDoklad, const QDate& dDatum, int nRiadok) {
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

void TUCT_DokladUctZaznam::NastavHlavnuMenu() {
  Hlavicka.FieldByName(QStringLiteral("MENA")).SetAsInteger(SYS_Global->GetHlavnaMenaID());
  Hlavicka.FieldByName(QStringLiteral("MENA_REFER")).SetAsString(SYS_Global->GetHlavnaMena());
  Hlavicka.FieldByName(QStringLiteral("POCET_MENY")).SetAsCurrency(Currency(1));
  Hlavicka.FieldByName(QStringLiteral("KURZ")).SetAsCurrency(Currency(1));
}

bool TUCT_DokladUctZaznam::NovyDoklad() const { return Ukladanie() && sMode == QLatin1String("I"); }

bool TUCT_DokladUctZaznam::StrazRiadkov(const QString& sKonec) {
  return StrazDokladu(Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger(),
                      Hlavicka.FieldByName(QStringLiteral("STAV")).AsString(), sKonec);
}
