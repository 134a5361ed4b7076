#include "app/SYS_VzoroveZaznamy.h"

#include "accounting/config/UCT_SpolocneUctyZaznam.h"
#include "accounting/documents/UCT_DokladUctZaznam.h"
#include "accounting/documents/UCT_ZalohyZaznam.h"
#include "accounting/ledger/UCT_PrevzatiePohybov.h"
#include "codelists/chart_of_accounts/CIS_RozvrhZaznam.h"
#include "codelists/money/CIS_UctyZaznam.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/advances/UCT_PreddavokZaznam.h"
#include "money/orders/SLU_PrikazyZaznam.h"
#include "money/orders/SLU_RiadokPrikazu.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"

namespace {

// Classes and folders of the records written.
constexpr int nTriedaSposUhr = 8, nZlozkaSposUhr = 8;
constexpr int nTriedaTypfa = 9, nZlozkaTypfa = 9;
constexpr int nTriedaTexty = 12, nZlozkaTextyPred = 12;
constexpr int nTriedaDruhTovaru = 56, nZlozkaDruhTovaru = 56;
constexpr int nTriedaOkruh = 4, nZlozkaOkruh = 4;
constexpr int nTriedaUtvar = 3, nZlozkaUtvar = 3;
constexpr int nTriedaSkupina = 7, nZlozkaSkupina = 7;
constexpr int nTriedaStroj = 18, nZlozkaStroj = 19;
constexpr int nZlozkaBanka = 10;
constexpr int nTriedaMena = 14, nZlozkaMena = 15;
constexpr int nTriedaKurz = 15, nZlozkaKurz = 16;
constexpr int nTriedaRozvrh = 16, nZlozkaRozvrh = 17;
constexpr int nZlozkaKodDPH = 26;
constexpr int nTriedaUcet = 20, nZlozkaUcet = 14;
constexpr int nTriedaPokladna = 19, nZlozkaPokladna = 21;
constexpr int nTriedaPartner = 11, nZlozkaPartner = 11;
constexpr int nTriedaKontacia = 17, nZlozkaKontacia = 18;
constexpr int nTriedaDIC = 60, nZlozkaDIC = 360;
constexpr int nTriedaInterne = 23, nZlozkaInterne = 230;
constexpr int nTriedaVstup = 39, nZlozkaVstup = 40, nTriedaVystup = 40, nZlozkaVystup = 41;
constexpr int nTriedaZaloha = 30, nZlozkaZaloha = 29;
constexpr int nTriedaPosPred = 29, nZlozkaPosPred = 400;
constexpr int nTriedaKonfVys = 45, nZlozkaKonfVys = 46, nTriedaKonfSuv = 46, nZlozkaKonfSuv = 47;
constexpr int nTriedaKonfZav = 59, nZlozkaKonfZavPU = 61, nZlozkaKonfZavMUJ = 62;
constexpr int nTriedaFaktura = 31, nZlozkaFaktura = 30;
constexpr int nTriedaZalFaktura = 34, nZlozkaZalFaktura = 34;
constexpr int nTriedaInaPohladavka = 36, nZlozkaInaPohladavka = 36;
constexpr int nTriedaPrijata = 32, nZlozkaPrijata = 31;
constexpr int nTriedaPrijataZal = 35, nZlozkaPrijataZal = 35;
constexpr int nTriedaInyZavazok = 37, nZlozkaInyZavazok = 37;
constexpr int nZlozkaPrikazy = 49;

QVariant Suma(const char* s) { return QVariant::fromValue(Currency(QString::fromLatin1(s))); }

} // namespace

TSYS_VzoroveZaznamy::TSYS_VzoroveZaznamy() = default;
TSYS_VzoroveZaznamy::~TSYS_VzoroveZaznamy() = default;

bool TSYS_VzoroveZaznamy::Zapis() {
  nRok = SYS_Global->sRok.toInt();
  if (nRok < 1) {
    SYS_Error->SetFail(QStringLiteral("Klient nemá otvorený účtovný rok, vzorové záznamy neboli zapísané !"));
    return false;
  }
  try {
    Ciselniky();
    Ucty();
    PenazneUcty();
    Partneri();
    Kontacie();
    InterneDoklady();
    DanoveDoklady();
    Zaloha();
    DanovyDokladZalohy();
    Faktury();
    ZalohovaFaktura();
    InaPohladavka();
    PrijataFaktura();
    PrijataZalohovaFaktura();
    InyZavazok();
    PlatobnyPrikaz();
    BankovyVypis();
    PokladnicneDoklady();
    Prevzatie();
    Vykazy();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  } catch (const EAbort&) {
    return false; // the refusal has been reported
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Vzorové záznamy sa nepodarilo zapísať !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
  return true;
}

int TSYS_VzoroveZaznamy::Najdi(int nZlozka, const QString& sRefer, const QString& sNazov) {
  if (!sRefer.isEmpty())
    return GetCisloSubjektu(sRefer, nZlozka);
  return SYS_ConnectionForm->SQLConnect
      .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :zlozka AND nazov = :nazov "
                            "ORDER BY cislo_subjektu LIMIT 1"),
             {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("nazov"), sNazov}})
      .toInt();
}

int TSYS_VzoroveZaznamy::Dodany(int nZlozka, const QString& sRefer) {
  if (const int n = Najdi(nZlozka, sRefer))
    return n;
  throw EKolmar(QStringLiteral("Dodaný záznam \"%1\" zložky %2 v databáze klienta chýba !").arg(sRefer).arg(nZlozka));
}

std::unique_ptr<TSYS_Zaznam> TSYS_VzoroveZaznamy::Novy(int nTrieda, int nZlozka) {
  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
  if (!p->FReset(nZlozka))
    throw EAbort();
  return p;
}

template <class TZaznam>
std::unique_ptr<TZaznam> TSYS_VzoroveZaznamy::Novy(int nTrieda, int nZlozka) {
  std::unique_ptr<TSYS_Zaznam> p = Novy(nTrieda, nZlozka);
  auto* pZaznam = dynamic_cast<TZaznam*>(p.get());
  if (!pZaznam)
    throw EKolmar(QStringLiteral("Záznam triedy č. %1 nie je očakávaného druhu !").arg(nTrieda));
  p.release();
  return std::unique_ptr<TZaznam>(pZaznam);
}

void TSYS_VzoroveZaznamy::NovyRiadok(TSYS_DokladZaznam& z) {
  if (!z.FResetPolozka())
    throw EAbort();
}

int TSYS_VzoroveZaznamy::Uloz(TSYS_Zaznam& z, const QString& sCo) {
  if (!z.FUpdate(true))
    throw EKolmar(QStringLiteral("Vzorový záznam \"%1\" sa nepodarilo uložiť !").arg(sCo));
  return z.nCislo_subjektu;
}

void TSYS_VzoroveZaznamy::Nastav(TSYS_DataSet& ds, const TPolia& aPolia) {
  for (const auto& [sPole, v] : aPolia)
    ds.FieldByName(sPole).SetValue(v);
}

void TSYS_VzoroveZaznamy::Vyber(TSYS_DataSet& ds, const TVyber& aVyber) {
  for (const auto& [sPole, n] : aVyber)
    SetOdkaz(ds, QString::fromLatin1(sPole), n);
}

int TSYS_VzoroveZaznamy::Zaznam(int nTrieda, int nZlozka, const QString& sRefer, const QString& sNazov,
                                const TPolia& aPolia, const TVyber& aVyber, const QList<TRiadok>& aRiadky) {
  if (const int n = Najdi(nZlozka, sRefer))
    return n;
  auto p = Novy(nTrieda, nZlozka);
  Nastav(p->Hlavicka, {{"refer", sRefer}, {"nazov", sNazov}});
  Nastav(p->Hlavicka, aPolia);
  Vyber(p->Hlavicka, aVyber);
  for (const TRiadok& r : aRiadky) {
    auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
    NovyRiadok(z);
    Nastav(z.Polozka, r.aPolia);
    Vyber(z.Polozka, r.aVyber);
    z.Polozka.Post();
  }
  return Uloz(*p, sNazov);
}

void TSYS_VzoroveZaznamy::Ciselniky() {
  // The tax offices, constant symbols and banks are delivered; the partners' bank is one of them.
  Zaznam(nTriedaSposUhr, nZlozkaSposUhr, QStringLiteral("01"), QStringLiteral("Prevodným príkazom"), {});
  Zaznam(nTriedaSposUhr, nZlozkaSposUhr, QStringLiteral("02"), QStringLiteral("V hotovosti"), {});
  Zaznam(nTriedaTypfa, nZlozkaTypfa, QStringLiteral("0001"), QStringLiteral("Faktúra za služby"), {});
  Zaznam(nTriedaTexty, nZlozkaTextyPred, QStringLiteral("0001"), QStringLiteral("Fakturujeme Vám"),
         {{"riadky", QStringLiteral("Fakturujeme Vám za poskytnuté poradenské služby:")}, {"predvoleny", QStringLiteral("N")}});
  Zaznam(nTriedaDruhTovaru, nZlozkaDruhTovaru, QStringLiteral("KANC"), QStringLiteral("Kancelárske potreby"), {});
  nOkruh = Zaznam(nTriedaOkruh, nZlozkaOkruh, QStringLiteral("001"), QStringLiteral("Poradenstvo a služby"),
                  {{"poznamka", QStringLiteral("Hlavná činnosť spoločnosti")}});
  nUtvar = Zaznam(nTriedaUtvar, nZlozkaUtvar, QStringLiteral("001"), QStringLiteral("Správa spoločnosti"), {}, {},
                  {{{}, {{"okruh", nOkruh}}}});
  nSkupinaDod = Zaznam(nTriedaSkupina, nZlozkaSkupina, QStringLiteral("001"), QStringLiteral("Dodávatelia"), {});
  nSkupinaOdb = Zaznam(nTriedaSkupina, nZlozkaSkupina, QStringLiteral("002"), QStringLiteral("Odberatelia"), {});
  Zaznam(nTriedaStroj, nZlozkaStroj, QStringLiteral("00001"), QStringLiteral("Osobný automobil Škoda Octavia"), {},
         {{"utvar", nUtvar}, {"okruh", nOkruh}});
  nBanka = Dodany(nZlozkaBanka, QStringLiteral("0200"));
  nMena = Zaznam(nTriedaMena, nZlozkaMena, QStringLiteral("CZK"), QStringLiteral("Česká koruna"),
                 {{"krajina", QStringLiteral("Česká republika")}, {"mnozstvo", 1}});
  // The exchange list is numbered; its rate is found by its date and currency.
  const bool bKurz = SYS_ConnectionForm->SQLConnect
                         .Value(QStringLiteral("SELECT count(*) FROM ksz.kurzovy_listok WHERE mena = :mena"),
                                {{QStringLiteral("mena"), nMena}})
                         .toInt() > 0;
  if (!bKurz) {
    auto p = Novy(nTriedaKurz, nZlozkaKurz);
    Nastav(p->Hlavicka, {{"datum_kurzu", Datum(1, 2)}, {"kurz", Suma("25.1850")}});
    Vyber(p->Hlavicka, {{"mena", nMena}});
    Uloz(*p, QStringLiteral("Kurz CZK"));
  }
}

// The analytic accounts of the postings: the delivered ones, which the delivered VAT
// codes and shared accounts name too, and the equity account of the firm's own,
// which takes its synthetic account's flags as a typed number does.
void TSYS_VzoroveZaznamy::Ucty() {
  const auto Ucet = [](const char* sCislo) { return Dodany(nZlozkaRozvrh, QString::fromLatin1(sCislo)); };
  nPokladnica = Ucet("211001");
  nBanka221 = Ucet("221001");
  nOdberatelia = Ucet("311001");
  nDodavatelia = Ucet("321001");
  nMaterial = Ucet("501001");
  nSluzby = Ucet("518001");
  nTrzby = Ucet("602001");
  nImanie = Najdi(nZlozkaRozvrh, QStringLiteral("411001"));
  if (nImanie == 0) {
    auto p = Novy<TCIS_RozvrhZaznam>(nTriedaRozvrh, nZlozkaRozvrh);
    p->Pole("refer").SetAsString(QStringLiteral("411001"));
    p->PrevezmiZoSyntetickeho();
    p->Pole("nazov").SetAsString(QStringLiteral("Základné imanie"));
    nImanie = Uloz(*p, QStringLiteral("411001"));
  }
}

void TSYS_VzoroveZaznamy::PenazneUcty() {
  const int nHlavna = SYS_Global->GetHlavnaMenaID();
  // The bank gives the account its SWIFT code, as its pick does.
  if (Najdi(nZlozkaUcet, QStringLiteral("01")) == 0) {
    auto p = Novy<TCIS_UctyZaznam>(nTriedaUcet, nZlozkaUcet);
    Nastav(p->Hlavicka, {{"refer", QStringLiteral("01")},
                         {"nazov", QStringLiteral("Bežný účet VÚB")},
                         {"cislo_uctu", QStringLiteral("2912345609")},
                         {"datum", Datum(1, 1)},
                         {"sidlo_pobocky", QStringLiteral("Bratislava")}});
    Vyber(p->Hlavicka, {{"kod_banky", nBanka}, {"mena", nHlavna}, {"ucet", nBanka221}});
    p->NastavSwift(nBanka);
    Uloz(*p, QStringLiteral("Bežný účet VÚB"));
  }
  Zaznam(nTriedaPokladna, nZlozkaPokladna, QStringLiteral("01"), QStringLiteral("Hlavná pokladňa"),
         {{"miesto", QStringLiteral("Bratislava, Obchodná 18")}, {"datum", Datum(1, 1)}},
         {{"mena", nHlavna}, {"ucet", nPokladnica}});
}

// Partners with a valid IČO (its check digit), a DIČ divisible by 11 and the IČ DPH
// of a Slovak VAT payer.
void TSYS_VzoroveZaznamy::Partneri() {
  // The landlord is paid by bank transfer: its account at the bank above, whose
  // IBAN the form derives.
  const auto Partner = [this](const char* sRefer, const char* sNazov, const char* sAdresa, const char* sPSC,
                              const char* sObec, const char* sICO, const char* sDIC, int nSkupina, const char* sUcet) {
    const QString sDic = QString::fromLatin1(sDIC);
    TPolia aPolia{{"sknazov", QString::fromUtf8(sNazov)},
                  {"adresa", QString::fromUtf8(sAdresa)},
                  {"psc", QString::fromLatin1(sPSC)},
                  {"obec", QString::fromUtf8(sObec)},
                  {"ico", QString::fromLatin1(sICO)},
                  {"dic", sDic},
                  {"icdph", QStringLiteral("SK") + sDic}};
    TVyber aVyber{{"skupina", nSkupina}};
    if (sUcet) {
      aPolia.append({"ucet", QString::fromLatin1(sUcet)});
      aVyber.append({"kod_banky", nBanka});
    }
    return Zaznam(nTriedaPartner, nZlozkaPartner, QString::fromLatin1(sRefer), QString::fromUtf8(sNazov), aPolia,
                  aVyber);
  };
  nPrenajimatel = Partner("00001", "Reality Centrum s.r.o.", "Mlynské nivy 12", "82109", "Bratislava", "46823174",
                          "2022758408", nSkupinaDod, "1723456700");
  nDodavatel = Partner("00002", "Kancelárske potreby Novák s.r.o.", "Hlavná 45", "04001", "Košice", "36125971",
                       "2021649300", nSkupinaDod, nullptr);
  nOdberatel = Partner("00003", "Stavebná firma Horizont a.s.", "Štúrova 7", "94901", "Nitra", "44192053",
                       "2021447010", nSkupinaOdb, nullptr);
  // The customer's VAT number in the register of VAT identifications.
  if (Najdi(nZlozkaDIC, QStringLiteral("SK2021447010")) == 0) {
    auto p = Novy(nTriedaDIC, nZlozkaDIC);
    Nastav(p->Hlavicka, {{"refer", QStringLiteral("SK2021447010")},
                         {"nazov", QStringLiteral("2021447010")},
                         {"typ", QStringLiteral("P")},
                         {"poznamka", QStringLiteral("Overené v registri platiteľov DPH")}});
    Vyber(p->Hlavicka, {{"partner", nOdberatel}});
    Uloz(*p, QStringLiteral("SK2021447010"));
  }
}

// The contra accounts of the VAT documents.
void TSYS_VzoroveZaznamy::Kontacie() {
  const auto Kontacia = [this](const char* sRefer, const char* sNazov, int nUcet) {
    return Zaznam(nTriedaKontacia, nZlozkaKontacia, QString::fromLatin1(sRefer), QString::fromUtf8(sNazov), {}, {},
                  {{{}, {{"ucet", nUcet}}}});
  };
  nKontDod = Kontacia("DOD", "Dodávatelia - tuzemsko", nDodavatelia);
  nKontOdb = Kontacia("ODB", "Odberatelia - tuzemsko", nOdberatelia);
  nKontZaokr = Kontacia("ZAOKR", "Zaokrúhlenie faktúr", Dodany(nZlozkaRozvrh, QStringLiteral("648001")));
}

void TSYS_VzoroveZaznamy::InterneDoklady() {
  // A side on a receivable or payable names the partner and the invoice's pairing symbol.
  struct TRiadok {
    const char* sSuma;
    int nMD, nDAL;
    int nMDPartner = 0, nDALPartner = 0;
    int nParznak = 0; // the invoice's number in the year
  };
  const auto Doklad = [this](const char* sNazov, const QDate& dDatum, const QList<TRiadok>& aRiadky) {
    const QString sText = QString::fromUtf8(sNazov);
    if (const int n = Najdi(nZlozkaInterne, QString(), sText))
      return n;
    auto p = Novy<TSYS_DokladZaznam>(nTriedaInterne, nZlozkaInterne);
    auto& f = *p;
    Nastav(f.Hlavicka, {{"nazov", sText}, {"datum", dDatum}});
    for (const TRiadok& r : aRiadky) {
      NovyRiadok(f);
      Nastav(f.Polozka, {{"suma", Suma(r.sSuma)}});
      Vyber(f.Polozka, {{"md_ucet", r.nMD}, {"dal_ucet", r.nDAL}});
      if (r.nMDPartner) {
        Vyber(f.Polozka, {{"md_partner", r.nMDPartner}});
        Nastav(f.Polozka, {{"md_parznak", Parznak(r.nParznak)}});
      }
      if (r.nDALPartner) {
        Vyber(f.Polozka, {{"dal_partner", r.nDALPartner}});
        Nastav(f.Polozka, {{"dal_parznak", Parznak(r.nParznak)}});
      }
      f.Polozka.Post();
    }
    return Uloz(f, sText);
  };
  const QList<int> aDoklady{
      Doklad("Splatenie základného imania", Datum(1, 5), {{"5000.00", nBanka221, nImanie}}),
      Doklad("Výber hotovosti z banky do pokladne", Datum(1, 8), {{"300.00", nPokladnica, nBanka221}}),
      Doklad("Nákup kancelárskych potrieb v hotovosti", Datum(1, 12), {{"45.60", nMaterial, nPokladnica}}),
      Doklad("Poradenské služby - Horizont, január", Datum(1, 20),
             {{"1200.00", nOdberatelia, nTrzby, nOdberatel, 0, 2}}),
      Doklad("Nájomné kancelárie za január", Datum(1, 31),
             {{"400.00", nSluzby, nDodavatelia, 0, nPrenajimatel, 1}}),
      Doklad("Úhrada nájomného za január", Datum(2, 10),
             {{"492.00", nDodavatelia, nBanka221, nPrenajimatel, 0, 1}}),
  };
  Zauctuj(nTriedaInterne, aDoklady);
}

// The VAT of the rent and of the consultancy above, each a VAT document with one line.
void TSYS_VzoroveZaznamy::DanoveDoklady() {
  const auto Doklad = [this](bool bVstup, const char* sNazov, const QDate& dDatum, int nPartner, int nParznak,
                             const char* sKod, const char* sZaklad, int nKontacia) {
    const int nZlozka = bVstup ? nZlozkaVstup : nZlozkaVystup;
    const QString sText = QString::fromUtf8(sNazov);
    if (const int n = Najdi(nZlozka, QString(), sText))
      return n;
    auto p = Novy<TUCT_DokladUctZaznam>(bVstup ? nTriedaVstup : nTriedaVystup, nZlozka);
    auto& f = *p;
    Nastav(f.Hlavicka, {{"nazov", sText}, {"datum", dDatum}, {"parznak", Parznak(nParznak)}});
    Vyber(f.Hlavicka, {{"partner", nPartner}});
    NovyRiadok(f);
    Vyber(f.Polozka, {{"sadzba", Najdi(nZlozkaKodDPH, QString::fromLatin1(sKod))}, {"kontacia", nKontacia}});
    f.NavrhniOdsek();
    Nastav(f.Polozka, {{"text_r", sText}, {"suma_r", Suma(sZaklad)}});
    if (bVstup)
      Nastav(f.Polozka, {{"odsek", QStringLiteral("1")}});
    return Uloz(f, sText);
  };
  const int nVstup = Doklad(true, "DPH - nájomné kancelárie za január", Datum(1, 31), nPrenajimatel, 1,
                            "001", "400.00", nKontDod);
  const int nVystup = Doklad(false, "DPH - poradenské služby, január", Datum(1, 20), nOdberatel, 2, "101",
                             "1200.00", nKontOdb);
  Zauctuj(nTriedaVstup, {nVstup});
  Zauctuj(nTriedaVystup, {nVystup});
}

// An advance provided to the office supplier, typed by hand as the opening state of
// the client's first year, and checked as such.
void TSYS_VzoroveZaznamy::Zaloha() {
  if (Najdi(nZlozkaZaloha, QStringLiteral("ZAL0001")) != 0)
    return;
  auto p = CreateTriedaZaznam(nTriedaZaloha);
  dynamic_cast<TUCT_ZalohyZaznam&>(*p).bRucny = true;
  if (!p->FReset(nZlozkaZaloha))
    throw EAbort();
  Nastav(p->Hlavicka, {{"refer", QStringLiteral("ZAL0001")},
                       {"nazov", QStringLiteral("Záloha na kancelársky nábytok")},
                       {"parznak", Parznak(3)},
                       {"d_vystav", Datum(1, 15)},
                       {"typ", QStringLiteral("U")},
                       {"suma", Suma("300.00")}});
  Vyber(p->Hlavicka, {{"partner", nDodavatel}});
  Uloz(*p, QStringLiteral("ZAL0001"));
}

// The supplier's tax document for the advance paid to it: its input VAT at the basic
// rate, taken from the advance's gross amount.
void TSYS_VzoroveZaznamy::DanovyDokladZalohy() {
  const QString sText = QStringLiteral("Daňový doklad k zálohe na kancelársky nábytok");
  if (Najdi(nZlozkaPosPred, QString(), sText) != 0)
    return;
  auto p = Novy<TUCT_PreddavokZaznam>(nTriedaPosPred, nZlozkaPosPred);
  auto& f = *p;
  Nastav(f.Hlavicka, {{"nazov", sText}, {"d_vyhotovenia", Datum(1, 18)}, {"d_evidencie", Datum(1, 20)}});
  const int nZaloha = Najdi(nZlozkaZaloha, QStringLiteral("ZAL0001"));
  Vyber(f.Hlavicka, {{"zaloha", nZaloha}});
  if (!f.NacitajZalohu(nZaloha))
    throw EAbort();
  NovyRiadok(f);
  Vyber(f.Polozka, {{"sadzba", Najdi(nZlozkaKodDPH, QStringLiteral("001"))}});
  f.NavrhniOdsek();
  f.UrciDatumDPH();
  Uloz(f, sText);
}

// Two invoices to the customer, to the firm's bank account (with its PAY by square
// text): consultancy at the basic rate with travel costs without VAT, and a
// training. An issued invoice needs the year's rounding template.
void TSYS_VzoroveZaznamy::Faktury() {
  TUCT_SpolocneUctyZaznam spolocne;
  spolocne.Vytvor();
  if (!spolocne.FRetrieve(nRok))
    throw EAbort();
  if (spolocne.Hlavicka.FieldByName(QStringLiteral("kont_zaokr")).AsInteger() == 0) {
    spolocne.Hlavicka.Edit();
    spolocne.Hlavicka.FieldByName(QStringLiteral("kont_zaokr")).SetAsInteger(nKontZaokr);
    if (!spolocne.FUpdate(true))
      throw EAbort();
  }
  struct TRiadokFaktury {
    const char* sText;
    const char* sSuma;
    bool bDPH;
  };
  const auto Faktura = [this](const char* sNazov, int nDen, int nParznak, const QList<TRiadokFaktury>& aRiadky) {
    const QString sText = QString::fromUtf8(sNazov);
    if (Najdi(nZlozkaFaktura, QString(), sText) != 0)
      return;
    auto p = Novy<TUCT_EpohZaznam>(nTriedaFaktura, nZlozkaFaktura);
    auto& f = *p;
    const QDate d = Datum(2, nDen);
    Nastav(f.Hlavicka, {{"nazov", sText}, {"parznak", Parznak(nParznak)}, {"d_dodania", d}, {"d_vyhotovenia", d},
                        {"d_evidencie", d}, {"datum_kurzu", d}, {"datum_kv", d}});
    Vyber(f.Hlavicka, {{"partner", nOdberatel}, {"ucet_banky", Dodany(nZlozkaUcet, QStringLiteral("01"))}});
    f.VyberPartnera(nOdberatel);
    const int nKod = Dodany(nZlozkaKodDPH, QStringLiteral("101"));
    // Each line is saved as it is entered, as the bookkeeper saves it.
    for (const TRiadokFaktury& r : aRiadky) {
      NovyRiadok(f);
      Vyber(f.Polozka, {{"ucet", nTrzby}});
      if (r.bDPH) {
        Vyber(f.Polozka, {{"sadzba", nKod}});
        f.NavrhniOdsek();
      }
      Nastav(f.Polozka, {{"text_r", QString::fromUtf8(r.sText)}, {"suma_r", Suma(r.sSuma)}});
      Uloz(f, sText);
    }
  };
  Faktura("Poradenské služby, február", 10, 11,
          {{"Poradenské služby podľa zmluvy", "800.00", true}, {"Cestovné náklady", "45.50", false}});
  Faktura("Školenie účtovníkov", 24, 12, {{"Školenie - 2 dni", "350.00", true}});
}

// An advance invoice to the customer before a training, to the firm's bank account
// (with its PAY by square text); it carries no VAT and is not posted.
void TSYS_VzoroveZaznamy::ZalohovaFaktura() {
  const QString sText = QStringLiteral("Záloha na školenie, marec");
  if (Najdi(nZlozkaZalFaktura, QString(), sText) != 0)
    return;
  auto p = Novy<TUCT_EpohZaznam>(nTriedaZalFaktura, nZlozkaZalFaktura);
  auto& f = *p;
  const QDate d = Datum(2, 26);
  Nastav(f.Hlavicka, {{"nazov", sText}, {"parznak", Parznak(13)}, {"d_dodania", d}, {"d_vyhotovenia", d},
                      {"d_evidencie", d}, {"datum_kurzu", d}});
  Vyber(f.Hlavicka, {{"partner", nOdberatel}, {"ucet_banky", Dodany(nZlozkaUcet, QStringLiteral("01"))}});
  f.VyberPartnera(nOdberatel);
  NovyRiadok(f);
  Nastav(f.Polozka, {{"text_r", QStringLiteral("Záloha na školenie - 2 dni")}, {"suma_r", Suma("200.00")}});
  Uloz(f, sText);
}

// The customer's compensation for a damaged projector, claimed as an other
// receivable: the amount without VAT to other operating revenue.
void TSYS_VzoroveZaznamy::InaPohladavka() {
  const QString sText = QStringLiteral("Náhrada škody - projektor");
  if (Najdi(nZlozkaInaPohladavka, QString(), sText) != 0)
    return;
  auto p = Novy<TUCT_EpohZaznam>(nTriedaInaPohladavka, nZlozkaInaPohladavka);
  auto& f = *p;
  const QDate d = Datum(3, 5);
  Nastav(f.Hlavicka, {{"nazov", sText}, {"parznak", Parznak(14)}, {"d_dodania", d}, {"d_vyhotovenia", d},
                      {"d_evidencie", d}, {"datum_kurzu", d}});
  Vyber(f.Hlavicka, {{"partner", nOdberatel}});
  f.VyberPartnera(nOdberatel);
  NovyRiadok(f);
  Vyber(f.Polozka, {{"ucet", Dodany(nZlozkaRozvrh, QStringLiteral("648001"))}});
  Nastav(f.Polozka, {{"text_r", QStringLiteral("Náhrada škody na projektore")}, {"suma_r", Suma("180.00")}});
  Uloz(f, sText);
}

// The office supplier's invoice for the furniture: the goods at the basic rate, less
// the advance paid to it in January, which the invoice draws whole.
void TSYS_VzoroveZaznamy::PrijataFaktura() {
  const QString sText = QStringLiteral("Kancelársky nábytok");
  if (Najdi(nZlozkaPrijata, QString(), sText) != 0)
    return;
  auto p = Novy<TUCT_EZavZaznam>(nTriedaPrijata, nZlozkaPrijata);
  auto& f = *p;
  const QDate d = Datum(2, 20);
  Nastav(f.Hlavicka, {{"nazov", sText}, {"parznak", QStringLiteral("2026045")}, {"d_dodania", d},
                      {"d_vyhotovenia", d}, {"d_evidencie", Datum(2, 23)}, {"datum_kurzu", d}});
  Vyber(f.Hlavicka, {{"partner", nDodavatel}});
  f.VyberPartnera(nDodavatel);
  NovyRiadok(f);
  const int nKod = Dodany(nZlozkaKodDPH, QStringLiteral("001"));
  Vyber(f.Polozka, {{"ucet", nMaterial}, {"sadzba", nKod}});
  f.NavrhniOdsek();
  f.VyberSadzbu(nKod);
  Nastav(f.Polozka, {{"text_r", QStringLiteral("Kancelárske stoly a stoličky")}, {"odsek", QStringLiteral("1")},
                     {"suma_r", Suma("400.00")}});
  Uloz(f, sText);
  NovyRiadok(f);
  const int nZaloha = Najdi(nZlozkaZaloha, QStringLiteral("ZAL0001"));
  Vyber(f.Polozka, {{"zaloha", nZaloha}});
  f.VyberZalohu(nZaloha);
  Uloz(f, sText);
}

// The office supplier asks for an advance on the toners of the next quarter; it
// carries no VAT and is not posted.
void TSYS_VzoroveZaznamy::PrijataZalohovaFaktura() {
  const QString sText = QStringLiteral("Záloha na tonery");
  if (Najdi(nZlozkaPrijataZal, QString(), sText) != 0)
    return;
  auto p = Novy<TUCT_EZavZaznam>(nTriedaPrijataZal, nZlozkaPrijataZal);
  auto& f = *p;
  const QDate d = Datum(3, 2);
  Nastav(f.Hlavicka, {{"nazov", sText}, {"parznak", QStringLiteral("2026071")}, {"d_dodania", d},
                      {"d_vyhotovenia", d}, {"d_evidencie", d}, {"datum_kurzu", d}});
  Vyber(f.Hlavicka, {{"partner", nDodavatel}});
  f.VyberPartnera(nDodavatel);
  NovyRiadok(f);
  Nastav(f.Polozka, {{"text_r", QStringLiteral("Tonery - 2. štvrťrok")}, {"suma_r", Suma("120.00")}});
  Uloz(f, sText);
}

// The landlord's settlement of the energies of the past year, owed without an
// invoice: one line without VAT on the services account.
void TSYS_VzoroveZaznamy::InyZavazok() {
  const QString sText = QStringLiteral("Vyúčtovanie energií za rok %1").arg(nRok - 1);
  if (Najdi(nZlozkaInyZavazok, QString(), sText) != 0)
    return;
  auto p = Novy<TUCT_EZavZaznam>(nTriedaInyZavazok, nZlozkaInyZavazok);
  auto& f = *p;
  const QDate d = Datum(2, 5);
  Nastav(f.Hlavicka, {{"nazov", sText}, {"parznak", QStringLiteral("2026012")}, {"d_dodania", d},
                      {"d_vyhotovenia", d}, {"d_evidencie", d}, {"datum_kurzu", d}});
  Vyber(f.Hlavicka, {{"partner", nPrenajimatel}});
  f.VyberPartnera(nPrenajimatel);
  NovyRiadok(f);
  Vyber(f.Polozka, {{"ucet", nSluzby}});
  Nastav(f.Polozka, {{"text_r", QStringLiteral("Doplatok za elektrinu a vykurovanie")}, {"suma_r", Suma("86.40")}});
  Uloz(f, sText);
}

// An order to the firm's bank to pay the landlord's rent to its account and the
// office supplier's advance to its IBAN, from the firm's bank account; both rows
// are saved with the order in one save.
void TSYS_VzoroveZaznamy::PlatobnyPrikaz() {
  const QString sText = QStringLiteral("Úhrady dodávateľom");
  if (Najdi(nZlozkaPrikazy, QString(), sText) != 0)
    return;
  TSLU_PrikazyZaznam z;
  z.Vytvor();
  if (!z.FReset(nZlozkaPrikazy))
    throw EAbort();
  const int nUcet = Dodany(nZlozkaUcet, QStringLiteral("01"));
  SetOdkaz(z.Hlavicka, QStringLiteral("UCET_BANKY"), nUcet);
  z.VyberUcetBanky(nUcet);
  z.Pole("NAZOV").SetAsString(sText);
  z.Pole("D_SPLATNOSTI").SetAsDate(Datum(3, 10));
  z.Pole("D_VYSTAVENIA").SetAsDate(Datum(3, 5));
  TSLU_RiadokPrikazu najom;
  najom.sNazovPrijemcu = QStringLiteral("Reality Centrum s.r.o.");
  najom.sUcetPrijemcu = QStringLiteral("1723456700");
  najom.nKodBankyPrijemcu = nBanka;
  najom.nSuma = Currency(QStringLiteral("492.00"));
  najom.sVarsym = Parznak(1);
  najom.sPopis = QStringLiteral("Nájom kancelárie");
  TSLU_RiadokPrikazu zaloha;
  zaloha.sNazovPrijemcu = QStringLiteral("Kancelárske potreby Novák s.r.o.");
  zaloha.sIBANPrijemcu = QStringLiteral("SK9811000000002612345607");
  zaloha.nKodBankyPrijemcu = Dodany(nZlozkaBanka, QStringLiteral("1100"));
  zaloha.nSuma = Currency(QStringLiteral("120.00"));
  zaloha.sVarsym = QStringLiteral("2026071");
  zaloha.sPopis = QStringLiteral("Záloha na tonery");
  if (!z.PripravRiadok(najom) || !z.PripravRiadok(zaloha) || !z.FUpdate(true))
    throw EKolmar(QStringLiteral("Vzorový záznam \"%1\" sa nepodarilo uložiť !").arg(sText));
}

// The journal's movements into the general ledger, run only while a journal line
// is open (a line taken over once is not taken again).
void TSYS_VzoroveZaznamy::Prevzatie() {
  if (SYS_ConnectionForm->SQLConnect
          .Value(QStringLiteral("SELECT count(*) FROM ksz.dennik WHERE prevzaty = 'N'"))
          .toInt() == 0)
    return;
  const QString sOdmietnutie = TUCT_PrevzatiePohybov::Odmietnutie();
  if (!sOdmietnutie.isEmpty())
    throw EKolmar(sOdmietnutie);
  if (!TUCT_PrevzatiePohybov::Prevezmi({}))
    throw EAbort();
}

// The March statement of the firm's bank account: the customer pays the training
// invoice and the firm the furniture invoice, each line paired by the symbol typed
// on it, and the bank charges its monthly fee. It is left entered, as the invoices are.
void TSYS_VzoroveZaznamy::BankovyVypis() {
  const QString sText = QStringLiteral("Výpis z účtu - marec");
  const int nZlozka = SYS_ConnectionForm->SQLConnect
                          .Value(QStringLiteral("SELECT zlozka_bv FROM ksz.bankove_ucty WHERE cislo_subjektu = :u"),
                                 {{QStringLiteral("u"), Dodany(nZlozkaUcet, QStringLiteral("01"))}})
                          .toInt();
  if (Najdi(nZlozka, QString(), sText) != 0)
    return;
  TUCT_BankaZaznam z;
  z.Vytvor();
  if (!z.FReset(nZlozka))
    throw EAbort();
  const QDate d = Datum(3, 10);
  Nastav(z.Hlavicka, {{"nazov", sText}, {"datum", d}, {"datum_kurzu", d}});
  const auto Riadok = [&](const char* sOperacia, const QString& sParznak, const char* sSuma) {
    if (!z.FResetPolozka())
      throw EAbort();
    Nastav(z.Polozka, {{"datum_o", d}, {"datum_kurzu_o", d}, {"operacia", QString::fromLatin1(sOperacia)}});
    if (!sParznak.isEmpty()) {
      z.Polozka.FieldByName(QStringLiteral("parznak")).SetAsString(sParznak);
      const int nParovy = z.HladajParovy();
      if (nParovy <= 0 || !z.VyberParovy(nParovy))
        throw EKolmar(QStringLiteral("Vzorový výpis nenašiel doklad s variabilným symbolom %1 !").arg(sParznak));
    } else {
      Nastav(z.Polozka, {{"text_r", QStringLiteral("Poplatok za vedenie účtu")}, {"suma_r", Suma(sSuma)}});
      SetOdkaz(z.Polozka, QStringLiteral("ucet"), Dodany(nZlozkaRozvrh, QStringLiteral("568001")));
    }
    if (!z.FUpdate(true))
      throw EAbort();
  };
  Riadok("I", Parznak(12), nullptr);
  Riadok("U", QStringLiteral("2026045"), nullptr);
  Riadok("-", QString(), "4.90");
}

// Two January cash documents (of the open VAT period) of the firm's cash desk: a receipt of a training paid in
// cash with the basic rate's VAT on its base, and an expenditure for postage stamps
// without VAT. They are left entered, as the bank statement is.
void TSYS_VzoroveZaznamy::PokladnicneDoklady() {
  const int nZlozka = SYS_ConnectionForm->SQLConnect
                          .Value(QStringLiteral("SELECT zlozka_pk FROM ksz.pokladne WHERE cislo_subjektu = :p"),
                                 {{QStringLiteral("p"), Dodany(nZlozkaPokladna, QStringLiteral("01"))}})
                          .toInt();
  const auto Doklad = [&](const char* sTyp, const char* sNazov, int nDen, const char* sOperacia, const char* sSuma,
                          int nUcet, const QString& sKod) {
    const QString sText = QString::fromUtf8(sNazov);
    if (Najdi(nZlozka, QString(), sText) != 0)
      return;
    TUCT_PokladnaZaznam z;
    z.Vytvor();
    if (!z.FReset(nZlozka))
      throw EAbort();
    const QDate d = Datum(1, nDen);
    Nastav(z.Hlavicka, {{"nazov", sText}, {"typ", QString::fromLatin1(sTyp)}, {"datum", d}, {"datum_kurzu", d}});
    if (!z.FResetPolozka())
      throw EAbort();
    Nastav(z.Polozka, {{"operacia", QString::fromLatin1(sOperacia)}, {"suma_r", Suma(sSuma)}});
    SetOdkaz(z.Polozka, QStringLiteral("ucet"), nUcet);
    if (!sKod.isEmpty()) {
      SetOdkaz(z.Polozka, QStringLiteral("sadzba"), Dodany(nZlozkaKodDPH, sKod));
      if (*sTyp == 'V')
        Nastav(z.Polozka, {{"odsek", QStringLiteral("1")}});
    }
    if (!z.FUpdate(true))
      throw EAbort();
  };
  Doklad("P", "Školenie uhradené v hotovosti", 20, "+", "150.00", nTrzby, QStringLiteral("101"));
  Doklad("V", "Nákup poštových známok", 21, "-", "12.40", nMaterial, QString());
}

void TSYS_VzoroveZaznamy::Zauctuj(int nTrieda, const QList<int>& aDoklady) {
  QList<int> aNove;
  for (int n : aDoklady)
    if (SYS_ConnectionForm->SQLConnect
            .Value(QStringLiteral("SELECT count(*) FROM ksz.dennik WHERE prv_doklad = :d"), {{QStringLiteral("d"), n}})
            .toInt() == 0)
      aNove.append(n);
  if (aNove.isEmpty())
    return;
  TSYS_Uctovanie* pEngine = SYS_Uctovanie();
  if (!pEngine)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  TSYS_UctovanieDavka davka(nTrieda, aNove);
  davka.bKontrola = true;
  // As the function run does: the documents' reports go to the function log.
  SYS_Error->ResetRun();
  SYS_AuditLog->StartAudit();
  pEngine->FUctuj(davka);
  SYS_AuditLog->StopAudit();
  if (!SYS_Error->RunFailed())
    return;
  QStringList aRiadky;
  for (const TAuditRow& r : SYS_AuditLog->Rows())
    aRiadky.append(r.sSprava);
  throw EKolmar(QStringLiteral("Vzorové doklady sa nepodarilo zaúčtovať !\r\r") + aRiadky.join(QLatin1Char('\r')));
}

// A few rows of each layout, numbered as the official forms number them, so that the
// statements of the sample's postings show something in every column. The balance
// sheet carries the period's result into equity, the balances of every cost and
// revenue account (classes 5 and 6): without it the sheet of a year whose costs and
// revenues are not closed yet cannot balance.
void TSYS_VzoroveZaznamy::Vykazy() {
  struct TRiadokVykazu {
    const char* sRiadok;
    const char* sPopis;
    const char* sTyp;
    bool bSuctovy, bAktivum;
    QList<const char*> aUcty; // synthetic accounts of an account row
    QList<int> aSucty;        // rows of a sum row, negative subtracted
    bool bVysledok = false;   // the synthetic accounts of classes 5 and 6
  };
  const QList<TRiadokVykazu> aSuvaha{
      {"1", "SPOLU MAJETOK", "SUV", true, true, {}, {2, 3}},
      {"2", "Pohľadávky", "SUV", false, true, {"311..."}, {}},
      {"3", "Finančné účty", "SUV", false, true, {"211...", "221..."}, {}},
      {"66", "SPOLU VLASTNÉ IMANIE A ZÁVÄZKY", "SUV", true, false, {}, {67, 68, 69}},
      {"67", "Základné imanie", "SUV", false, false, {"411..."}, {}},
      {"68", "Záväzky", "SUV", false, false, {"321...", "343..."}, {}},
      {"69", "Výsledok hospodárenia za účtovné obdobie", "SUV", false, false, {}, {}, true}};
  QList<int> aVysledok;
  const TSYS_Result vysledok = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :zlozka AND refer ~ '^[56][0-9]{2}[.]{3}$' "
                     "ORDER BY refer"),
      {{QStringLiteral("zlozka"), nZlozkaRozvrh}});
  for (int i = 0; i < vysledok.RowCount(); ++i)
    aVysledok.append(int(vysledok.AsInteger(i, 0)));
  const QList<TRiadokVykazu> aVysledovka{
      {"1", "Tržby z predaja služieb", "VYS", false, false, {"602..."}, {}},
      {"2", "Spotreba materiálu a služieb", "VYS", false, false, {"501...", "518..."}, {}},
      {"3", "Výsledok hospodárenia za účtovné obdobie", "VYS", true, false, {}, {1, -2}}};
  const auto zapis = [this, &aVysledok](int nTrieda, int nZlozka, const TRiadokVykazu& r) {
    QList<TRiadok> aRiadky;
    for (const char* sUcet : r.aUcty)
      aRiadky.append({{}, {{"ucet", Dodany(nZlozkaRozvrh, QString::fromLatin1(sUcet))}}});
    if (r.bVysledok)
      for (int nUcet : aVysledok)
        aRiadky.append({{}, {{"ucet", nUcet}}});
    for (int n : r.aSucty)
      aRiadky.append({{{"suc_riad", n}}, {}});
    Zaznam(nTrieda, nZlozka, QString::fromLatin1(r.sTyp) + QString::fromLatin1(r.sRiadok).rightJustified(3, u'0'),
           QString::fromUtf8(r.sPopis),
           {{"popis", QString::fromUtf8(r.sPopis)}, {"typ", QString::fromLatin1(r.sTyp)},
            {"riadok", QString::fromLatin1(r.sRiadok)}, {"suctovy", r.bSuctovy ? QStringLiteral("A") : QStringLiteral("N")},
            {"aktivum", r.sTyp == QLatin1String("VYS") ? QVariant() : QVariant(r.bAktivum ? QStringLiteral("A") : QStringLiteral("N"))}},
           {}, aRiadky);
  };
  for (const TRiadokVykazu& r : aSuvaha)
    zapis(nTriedaKonfSuv, nZlozkaKonfSuv, r);
  for (const TRiadokVykazu& r : aVysledovka)
    zapis(nTriedaKonfVys, nZlozkaKonfVys, r);
  for (int nZlozka : {nZlozkaKonfZavPU, nZlozkaKonfZavMUJ})
    for (const QList<TRiadokVykazu>* a : {&aSuvaha, &aVysledovka})
      for (const TRiadokVykazu& r : *a)
        zapis(nTriedaKonfZav, nZlozka, r);
}
