/*
 * Builds the XML lines of the bulk registration list from a header, a dataset of rows and a hash
 * of employees keyed by PRACOVNIK, the hash that Zamestnanci fills from the same rows. Riadky
 * checks the preparer's name and the row count, writes the employer part, then walks the rows and
 * hands each to the TZapis method that its TYP selects. TZapis reads the row the dataset currently
 * stands on and appends to the same TSYS_XmlRiadky as Riadky, so the order of calls is the order
 * of the elements, and an opened element needs its matching closing call. Flags of
 * TREP_RegListVerzia choose between the layouts, and a missing compulsory value raises EKolmar, so
 * no lines are returned.
 */
#include "reports/insurance/REP_RLZecXml.h"

#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"

#include <QDateTime>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TOdhlaska = TREP_RegListRiadky::TOdhlaska;

// The employee types insured for the pension only, the ones whose registration
// carries the IČPV.
bool LenDochodkove(const QString& s) {
  // The list is built on the first call and kept. The match is exact and case-sensitive, so an
  // empty type gives false and Prihlaska then writes no icpv.
  static const QStringList a{S("ZECDDPP"), S("ZECDDPN"), S("ZECD1DPP"), S("ZECD1DPN"), S("ZECD2DPP"), S("ZECD2DPN")};
  return a.contains(s);
}

// Leaves the element out altogether for an empty text. A text of blanks alone is not empty and is
// still written.
void TextAkMa(TSYS_XmlRiadky& x, const QString& sPrvok, const QString& sHodnota) {
  if (!sHodnota.isEmpty())
    x.Prvok(sPrvok, sHodnota);
}

// The writing of one file: the rows' fields by name, the row's number for the
// refusal of a date it lacks.
class TZapis {
public:
  // The three arguments are kept as references and must outlive the object; moving the cursor of r
  // changes what the methods read.
  TZapis(const TREP_RegListVerzia& v, TSYS_XmlRiadky& x, TSYS_DataSet& r) : v(v), x(x), r(r) {}

  QString T(const char* s) const { return r.FieldByName(s).AsString(); }
  QDate D(const char* s) const { return TREP_RegListRiadky::Datum(r, s); }
  // Asks about the field in the current row, so the answer holds only until the dataset moves.
  bool Ma(const char* s) const { return TREP_RegListRiadky::Zadany(D(s)); }
  // A date the file always carries: refused when the row has not set it.
  QString Vzdy(const char* s, const char* sPrvok) const {
    // nRiadok is raised by Riadky before a row is written, so the message counts rows from 1. It
    // names the XML element, not the field of the dataset.
    const QDate d = D(s);
    if (!TREP_RegListRiadky::Zadany(d))
      throw EKolmar(S("Riadok č. %1: dátum %2 nie je vyplnený, export nie je možný !").arg(nRiadok).arg(S(sPrvok)));
    return TREP_RLZecXml::Datum(d);
  }
  // Vzdy runs before Prvok, so a missing date raises the refusal before anything of this element
  // is written.
  void Datum(const char* s, const char* sPrvok) { x.Prvok(S(sPrvok), Vzdy(s, sPrvok)); }
  void DatumAkMa(const char* s, const char* sPrvok) {
    if (Ma(s))
      x.Prvok(S(sPrvok), TREP_RLZecXml::Datum(D(s)));
  }
  void TextAkMa(const QString& sPrvok, const QString& sHodnota) { ::TextAkMa(x, sPrvok, sHodnota); }
  // A start tag with attributes, its children one level deeper.
  void Zaciatok(const char* sPrvok, const TSYS_XmlRiadky::TAtributy& a) {
    // The name and its attributes are joined into one start tag text, so the values are escaped
    // here and the attribute names go in as given. For example zecPrihl with typZec ZECD1DPP
    // becomes zecPrihl typZec="ZECD1DPP". The closing call names the element alone.
    QString s = S(sPrvok);
    for (const auto& [sNazov, sHodnota] : a)
      s += u' ' + sNazov.toString() + S("=\"") + XmlEscape(sHodnota) + u'"';
    x.Zaciatok(s);
  }
  // The birth date belongs to the employee, not to the row, so Vzdy cannot read it; the check and
  // the message are repeated for z.
  void Narodenie(const TREP_RLZecZamestnanec& z, const char* sPrvok) {
    if (!TREP_RegListRiadky::Zadany(z.dNarodenia))
      throw EKolmar(S("Riadok č. %1: dátum %2 nie je vyplnený, export nie je možný !").arg(nRiadok).arg(S(sPrvok)));
    x.Prvok(S(sPrvok), TREP_RLZecXml::Datum(z.dNarodenia));
  }
  // bIcpv and bCudzinec say whether those elements belong to the kind of record being written.
  // They take effect only in the layout with the full identity.
  void Identita(const TREP_RLZecZamestnanec& z, bool bIcpv, bool bCudzinec) {
    x.Zaciatok(S("identFO"));
    // The short layout ignores both flags and uses the birth number as entered. It closes identFO
    // itself before the early return.
    if (!v.bPlnaIdentita) {
      x.Prvok(S("rc"), z.sRodneCisloZakladne).Prvok(S("priezvisko"), z.sPriezvisko).Prvok(S("meno"), z.sMeno);
      TextAkMa(S("titulPred"), z.sTitul);
      x.Koniec(S("identFO"));
      return;
    }
    if (bIcpv)
      x.Prvok(S("icpv"), T("ICPV"));
    // This birth number can differ from the short layout's: Zamestnanci fills it from rc_sp when
    // that is not blank and from rodne_cislo otherwise.
    x.Prvok(S("rc"), z.sRodneCislo).Prvok(S("priezvisko"), z.sPriezvisko).Prvok(S("meno"), z.sMeno);
    Narodenie(z, "datumNarodenia");
    // The parameter decides whether the element appears at all, the employee's own flag only its
    // value.
    if (bCudzinec)
      x.Prvok(S("priznakCudzinec"), z.bCudzinec ? S("1") : S("0"));
    TextAkMa(S("telefon"), z.sTelefon);
    TextAkMa(S("email"), z.sEmail);
    x.Koniec(S("identFO"));
  }
  // The account of a registration or a change (prefix "PA_" or "ZM_").
  void Ucet(const char* p) {
    // Joins the prefix and the field name, so PA_ and UCET read PA_UCET. The joined bytes are a
    // temporary that lives until the call of T ends, which is long enough for the lookup.
    const auto f = [p](const char* s) { return QByteArray(p) + s; };
    const QString sUcet = T(f("UCET")), sSposob = T(f("SPOSOB_VYPLATY"));
    x.Zaciatok(S("ucet"));
    if (!sUcet.isEmpty()) {
      x.Prvok(S("iban"), sUcet);
      TextAkMa(S("bic"), T(f("SWIFT")));
    }
    // Written even when empty, unlike iban and bic, so a caller that may have no payment method
    // has to test for it first, as Zmena does.
    x.Prvok(S("sposobVyplaty"), sSposob);
    // The recipient's name is needed for method 0 when the account does not begin with SK. An
    // empty account meets the second condition too, because its first two characters are an empty
    // text.
    if (sSposob == QLatin1String("0") && sUcet.left(2) != QLatin1String("SK"))
      x.Prvok(S("nazovPrijemcu"), T(f("NAZOV_UCTU_PRIJEMCU")));
    x.Koniec(S("ucet"));
  }
  // The older list's account (prefix "PA_" or "ZM_"): bank seat, bank code and
  // account number, only when an account number is entered.
  void UcetBanky(const char* p) {
    const auto f = [p](const char* s) { return QByteArray(p) + s; };
    if (T(f("UCET")).isEmpty())
      return;
    x.Zaciatok(S("ucet"))
        .Prvok(S("nazovSidloBanky"), T(f("SIDLO_BANKY")))
        .Prvok(S("kodBanky"), T(f("KOD_BANKY_REFER")))
        .Prvok(S("cisloUctu"), T(f("UCET")))
        .Koniec(S("ucet"));
  }
  QString Pohlavie(const TREP_RLZecZamestnanec& z) const {
    // Z gives 2 and M gives 1; anything else, an empty or lower-case value included, gives 0.
    return z.sPohlavie == QLatin1String("Z") ? S("2") : z.sPohlavie == QLatin1String("M") ? S("1") : S("0");
  }
  // Maternity or parental leave: its start, its end, or both.
  void Dovolenka(const char* sPrvok, const char* sZac, const char* sKon, const QString& sNazov) {
    // With both dates and sNazov MD, zacMD and konMD are wrapped in zac_konMD; with one date its
    // element stands directly in the outer one. With neither, nothing is written, not even the
    // outer element.
    const bool bZac = Ma(sZac), bKon = Ma(sKon);
    if (!bZac && !bKon)
      return;
    x.Zaciatok(S(sPrvok));
    if (bZac && bKon)
      x.Zaciatok(S("zac_kon") + sNazov);
    if (bZac)
      x.Atributy(S("zac") + sNazov, {{u"datZac", TREP_RLZecXml::Datum(D(sZac))}}, false);
    if (bKon)
      x.Atributy(S("kon") + sNazov, {{u"datKon", TREP_RLZecXml::Datum(D(sKon))}}, false);
    if (bZac && bKon)
      x.Koniec(S("zac_kon") + sNazov);
    x.Koniec(S(sPrvok));
  }

  // Writes a registration in the element order the version asks for. The version's flags move some
  // elements: zecPomer stands in identFODopl when bUdajePrace is set and at the end of zecPrihl
  // otherwise.
  void Prihlaska(const TREP_RLZecZamestnanec& z) {
    const QString sTyp = T("PA_TYPZEC");
    Identita(z, LenDochodkove(sTyp), true);
    x.Zaciatok(S("typRegListuFO")).Zaciatok(S("prihlaska")).Zaciatok(S("identFODopl"));
    // With bNarodenieVzdy every employee gets the personal details, and a missing birth date
    // refuses the file. Otherwise only a foreigner gets them, without that date, and identFODopl
    // may stay empty for the others.
    if (v.bNarodenieVzdy) {
      TextAkMa(S("rodPriezvisko"), z.sPovodne);
      Narodenie(z, "datNarodenia");
      x.Prvok(S("miestoNarodenia"), z.sMiestoNar).Prvok(S("statP"), z.sStat).Prvok(S("pohlavie"), Pohlavie(z));
      x.Prvok(S("stav"), z.sRodStav);
    } else if (z.bCudzinec) {
      TextAkMa(S("rodPriezvisko"), z.sPovodne);
      x.Prvok(S("miestoNarodenia"), z.sMiestoNar).Prvok(S("statP"), z.sStat).Prvok(S("statNarodenia"), z.sStat);
      x.Prvok(S("pohlavie"), Pohlavie(z));
    }
    if (v.bUdajePrace) {
      x.Prvok(S("zamSUcastou"), T("PA_ZAM_STATUTAR")).Prvok(S("par7ods2"), T("PA_ZAM_PAR7"));
      TextAkMa(S("zecPomer"), T("PA_TYPZAMPOM"));
      x.Prvok(S("trener"), T("PA_TRENER"));
    }
    x.Koniec(S("identFODopl"));
    // The same two conditions as for the personal details above, so the address appears for
    // exactly the same employees.
    if (v.bNarodenieVzdy || z.bCudzinec) {
      x.Zaciatok(S("adresa"));
      // With a street the orientation number is always written and the conscription number only
      // when there is one. Without a street Orientacne returns nothing, so supCislo alone carries
      // the number.
      if (!z.sUlica.isEmpty()) {
        x.Prvok(S("ulica"), z.sUlica);
        TextAkMa(S("supCislo"), z.Supisne());
        x.Prvok(S("oCislo"), z.Orientacne());
      } else {
        x.Prvok(S("supCislo"), z.Supisne());
      }
      x.Prvok(S("obec"), z.sObec).Prvok(S("psc"), z.sPsc).Prvok(S("stat"), z.sStat).Koniec(S("adresa"));
    }
    // The element is opened only when at least one contact will be written in it, so it is never
    // left empty.
    if (v.bNarodenieVzdy && (!z.sTelefon.isEmpty() || !z.sEmail.isEmpty())) {
      x.Zaciatok(S("korAdresa"));
      TextAkMa(S("tel"), z.sTelefon);
      TextAkMa(S("mail"), z.sEmail);
      x.Koniec(S("korAdresa"));
    }
    x.Zaciatok(S("typPoistPrihl"));
    Zaciatok("zecPrihl", {{u"typZec", sTyp}});
    // Both methods take the field prefix; the version decides between the IBAN form and the one
    // with bank code and account number.
    v.bIban ? Ucet("PA_") : UcetBanky("PA_");
    Datum("PA_DATVZNIKPOIST", "datVznikPoist");
    DatumAkMa("PA_DATVZNIKPV", "datVznikPV");
    if (!v.bUdajePrace)
      TextAkMa(S("statVykPrace"), T("PA_STATVYKPRACE"));
    if (Ma("PA_DATZANIKPOIST"))
      x.Atributy(S("zanik"), {{u"datZaniku", TREP_RLZecXml::Datum(D("PA_DATZANIKPOIST"))}}, false);
    if (v.bUdajePrace) {
      DatumAkMa("PA_DATUMOOP", "datOznUplatnOop");
      x.Prvok(S("miestoVykonuPrace"), T("PA_MIESTO_VYKONU_PRACE"))
          .Prvok(S("druhVykonavanejPrace"), T("PA_DRUH_PRACE"))
          .Prvok(S("rozsahPracovnehoCasu"), CurrToStrDot(r.FieldByName("PA_UVAZOK").AsCurrency(), 2));
    } else {
      TextAkMa(S("zecPomer"), T("PA_TYPZAMPOM"));
    }
    x.Koniec(S("zecPrihl")).Koniec(S("typPoistPrihl")).Koniec(S("prihlaska")).Koniec(S("typRegListuFO"));
  }

  // Riadky passes the same n for all OD rows of the file. It decides which fields are read: the
  // OD_PP_, OD_NP_ or, for any other value, the OD_D_ group.
  void Odhlaska(const TREP_RLZecZamestnanec& z, TOdhlaska n) {
    Identita(z, true, false);
    x.Zaciatok(S("typRegListuFO")).Zaciatok(S("odhlaska")).Zaciatok(S("typPoistOdhl"));
    if (n == TOdhlaska::PP) {
      // The version gives both the attribute's name and the field its value is read from. The
      // Latin-1 copy of the field name lives until the end of this statement, after T has used it.
      Zaciatok("zecPPOdhl", {{v.sOdPPAtribut, T(v.sOdPPPole.toLatin1().constData())}});
      x.Atributy(S("zanik"), {{u"datVzniku", Vzdy("OD_PP_DATVZNIKU", "datVzniku")},
                              {u"datZaniku", Vzdy("OD_PP_DATZANIKU", "datZaniku")}}, false);
      x.Koniec(S("zecPPOdhl"));
    } else if (n == TOdhlaska::NP) {
      x.Zaciatok(S("zecNPOdhl"));
      x.Atributy(S("zanik"), {{u"datVzniku", Vzdy("OD_NP_DATVZNIKU", "datVzniku")},
                              {u"datZaniku", Vzdy("OD_NP_DATZANIKU", "datZaniku")}}, false);
      x.Koniec(S("zecNPOdhl"));
    } else {
      Zaciatok("zecDOdhl", {{u"typZec", T("OD_D_TYPZEC")}});
      // The attributes are collected one by one because the start date is optional in this
      // section, while a missing end date still refuses the file.
      TSYS_XmlRiadky::TAtributy a;
      if (Ma("OD_D_DATVZNIKU"))
        a.append({u"datVzniku", TREP_RLZecXml::Datum(D("OD_D_DATVZNIKU"))});
      a.append({u"datZaniku", Vzdy("OD_D_DATZANIKU", "datZaniku")});
      x.Atributy(S("zanik"), a, false);
      DatumAkMa("OD_D_DATVZNIKPV", "datVznikPV");
      x.Koniec(S("zecDOdhl"));
    }
    x.Koniec(S("typPoistOdhl")).Koniec(S("odhlaska")).Koniec(S("typRegListuFO"));
  }

  // The start and the cancellation date must both be set; only datVznikPV may be missing.
  void Zrusenie(const TREP_RLZecZamestnanec& z) {
    Identita(z, true, false);
    x.Zaciatok(S("typRegListuFO")).Zaciatok(S("zruseniePrihlasky")).Zaciatok(S("typPoistZrus"));
    Zaciatok("zecZrus", {{u"typZec", T("ZP_TYPZEC")}});
    x.Zaciatok(S("poistenie"));
    Datum("ZP_DATVZNIKPOIST", "datVznikPoist");
    Datum("ZP_DATZRUSENIAPOIST", "datZruseniaPoist");
    DatumAkMa("ZP_DATVZNIKPV", "datVznikPV");
    x.Koniec(S("poistenie")).Koniec(S("zecZrus")).Koniec(S("typPoistZrus")).Koniec(S("zruseniePrihlasky"));
    x.Koniec(S("typRegListuFO"));
  }

  void Prerusenie(const TREP_RLZecZamestnanec& z) {
    Identita(z, true, false);
    x.Zaciatok(S("typRegListuFO")).Zaciatok(S("prerusenie")).Zaciatok(S("typPoistPrerus"));
    // Either date may be missing, so neither goes through Vzdy and no interruption is refused for
    // its dates.
    const bool bVznik = Ma("PE_VZNIK_PRERUSENIA"), bZanik = Ma("PE_ZANIK_PRERUSENIA");
    // Both attribute lists are built before the flags are tested, but a list is written only under
    // its own flag, so the text of an unset date does not reach the file.
    const TSYS_XmlRiadky::TAtributy aVznik{{u"datVzniku", TREP_RLZecXml::Datum(D("PE_VZNIK_PRERUSENIA"))},
                                           {u"dovod", T("PE_DOVOD")}};
    const TSYS_XmlRiadky::TAtributy aZanik{{u"datZaniku", TREP_RLZecXml::Datum(D("PE_ZANIK_PRERUSENIA"))}};
    // With neither date the element has no children and carries typZec alone.
    if (!bVznik && !bZanik) {
      x.Atributy(S("zecPrerus"), {{u"typZec", T("PE_TYPZEC")}}, false);
    } else {
      Zaciatok("zecPrerus", {{u"typZec", T("PE_TYPZEC")}});
      // The wrapper appears only when start and end are reported together, the same pattern as in
      // Dovolenka.
      if (bVznik && bZanik)
        x.Zaciatok(S("vznik_zanikPrerus"));
      if (bVznik)
        x.Atributy(S("vznikPrerus"), aVznik, false);
      if (bZanik)
        x.Atributy(S("zanikPrerus"), aZanik, false);
      if (bVznik && bZanik)
        x.Koniec(S("vznik_zanikPrerus"));
      x.Koniec(S("zecPrerus"));
    }
    x.Koniec(S("typPoistPrerus")).Koniec(S("prerusenie")).Koniec(S("typRegListuFO"));
  }

  void Zmena(const TREP_RLZecZamestnanec& z) {
    Identita(z, true, true);
    x.Zaciatok(S("typRegListuFO"));
    // The date of the change is compulsory in both layouts below and is checked before either is
    // begun.
    Zaciatok("zmena", {{u"datUplatnenia", Vzdy("ZM_DATUM_ZMENY", "datUplatnenia")}});
    // This layout is written completely in the branch, which closes all its elements before
    // returning. Anything added after the branch does not reach it.
    if (!v.bUdajePrace) {
      x.Zaciatok(S("typPoistZmena"));
      Zaciatok("zecZmena", {{u"typZec", T("ZM_TYPZEC")}});
      UcetBanky("ZM_");
      TextAkMa(S("statVykPrace"), T("ZM_STATVYKPRACE"));
      Dovolenka("md", "ZM_MD_ZAC", "ZM_MD_KON", S("MD"));
      Dovolenka("rd", "ZM_RD_ZAC", "ZM_RD_KON", S("RD"));
      TextAkMa(S("zecPomer"), T("ZM_TYPZAMPOM"));
      x.Koniec(S("zecZmena")).Koniec(S("typPoistZmena")).Koniec(S("zmena")).Koniec(S("typRegListuFO"));
      return;
    }
    // The element is opened only if one of its two children has a value; the same fields are then
    // tested again one by one.
    if (!T("ZM_TYPZAMPOM").isEmpty() || !T("ZM_TRENER").isEmpty()) {
      x.Zaciatok(S("identFODoplZmena"));
      TextAkMa(S("zecPomer"), T("ZM_TYPZAMPOM"));
      TextAkMa(S("trener"), T("ZM_TRENER"));
      x.Koniec(S("identFODoplZmena"));
    }
    x.Zaciatok(S("typPoistZmena"));
    Zaciatok("zecZmena", {{u"typZec", T("ZM_TYPZEC")}});
    // Ucet writes the payment method unconditionally, so the method decides whether the account
    // belongs to the change. An account number without it does not bring the element in.
    if (!T("ZM_SPOSOB_VYPLATY").isEmpty())
      Ucet("ZM_");
    Dovolenka("md", "ZM_MD_ZAC", "ZM_MD_KON", S("MD"));
    Dovolenka("rd", "ZM_RD_ZAC", "ZM_RD_KON", S("RD"));
    DatumAkMa("ZM_DATUMOOP", "datOznUplatnOop");
    DatumAkMa("ZM_DATUMUKONOOP", "datOznUkoncUplatnOop");
    TextAkMa(S("miestoVykonuPrace"), T("ZM_MIESTO_VYKONU_PRACE"));
    TextAkMa(S("druhVykonavanejPrace"), T("ZM_DRUH_PRACE"));
    // A value equal to a default Currency counts as no change and the element is left out, whereas
    // Prihlaska writes PA_UVAZOK whatever its value.
    if (const Currency n = r.FieldByName("ZM_UVAZOK").AsCurrency(); n != Currency())
      x.Prvok(S("rozsahPracovnehoCasu"), CurrToStrDot(n, 2));
    x.Koniec(S("zecZmena")).Koniec(S("typPoistZmena")).Koniec(S("zmena")).Koniec(S("typRegListuFO"));
  }

  // The count of rows begun, raised by Riadky and used only in the refusal messages.
  int nRiadok = 0;

private:
  const TREP_RegListVerzia& v;
  TSYS_XmlRiadky& x;
  TSYS_DataSet& r;
};

} // namespace

QString TREP_RLZecZamestnanec::Supisne() const {
  // In a place with streets, 123/4 gives 123 and a plain 15 gives nothing, because the 15 is then
  // the orientation number. Without a street a plain 15 is the conscription number itself.
  const qsizetype n = sCislo.indexOf(u'/');
  if (!sUlica.isEmpty())
    return n < 0 ? QString() : sCislo.left(n);
  return n < 0 ? sCislo : sCislo.left(n);
}

QString TREP_RLZecZamestnanec::Orientacne() const {
  if (sUlica.isEmpty())
    return QString();
  // The first slash divides the number: 123/4 gives 4 and 12/3/4 gives 3/4. The part after the
  // slash is cut to 50 characters; a number without a slash is returned whole.
  const qsizetype n = sCislo.indexOf(u'/');
  return n < 0 ? sCislo : sCislo.mid(n + 1, 50);
}

// An invalid date gives an empty text, so a caller that must not write an empty value checks the
// date first.
QString TREP_RLZecXml::Datum(const QDate& d) { return d.toString(S("dd.MM.yyyy")); }

// The name is exact to the minute, so two files of one database made within the same minute get
// the same name.
QString TREP_RLZecXml::Subor(const QDateTime& t) {
  return GetNazovDatabazy() + S("_RLZEC_") + t.toString(S("dd-MM-yyyy-HH-mm")) + S(".xml");
}

// Walks the whole dataset and leaves it at its end; Riadky sets it back to the first row itself.
QHash<int, TREP_RLZecZamestnanec> TREP_RLZecXml::Zamestnanci(TSYS_DataSet& riadky) {
  QHash<int, TREP_RLZecZamestnanec> a;
  QStringList aCisla;
  // The field is looked up once, and the reference follows the dataset from row to row.
  const TSYS_Field& prac = riadky.FieldByName("PRACOVNIK");
  // An employee with several rows is asked for only once.
  for (riadky.First(); !riadky.Eof(); riadky.Next())
    if (const QString s = QString::number(prac.AsInteger()); !aCisla.contains(s))
      aCisla << s;
  // Without rows there is nothing to ask for, and the statement is not run.
  if (aCisla.isEmpty())
    return a;
  auto q = CreateQuery();
  // The left joins keep an employee who has no country or marital status. A missing country counts
  // as 703 and so not as foreign. Marital codes are folded into the digits 1 to 5, for example 002
  // and 009 into 2, and an unlisted code gives an empty text. The mobile number stands in for an
  // empty telephone.
  q->SQL = QStringList{
      S("SELECT z.cislo_subjektu, z.priezvisko, z.meno, "
        "CASE WHEN coalesce(btrim(z.rc_sp), '') <> '' THEN btrim(z.rc_sp) ELSE z.rodne_cislo END AS rodne_cislo, "
        "CASE WHEN coalesce(btrim(ss.refer), '703') <> '703' THEN '1' ELSE '0' END AS cudzinec, "
        "z.rodne_cislo AS rc_zakladne, z.titul, "
        "CASE WHEN rtrim(rs.refer) IN ('001', '008') THEN '1' WHEN rtrim(rs.refer) IN ('002', '009') THEN '2' "
        "WHEN rtrim(rs.refer) IN ('003', '010') THEN '3' WHEN rtrim(rs.refer) IN ('004', '011') THEN '4' "
        "WHEN rtrim(rs.refer) IN ('005', '006', '007', '012', '013', '014') THEN '5' ELSE '' END AS rod_stav, "
        "z.ulica, z.cislo, z.obec, z.psc, z.datum_nar, z.povodne, z.miesto_nar, st.kod AS stat, z.pohlavie, "
        "CASE WHEN coalesce(z.telefon, '') <> '' THEN z.telefon ELSE z.mobil END AS telefon, z.email "
        "FROM ksz.mzd_zakladne_udaje z LEFT JOIN ksz.mzd_stat st ON st.cislo_subjektu = z.stat "
        "LEFT JOIN ksz.subjekty ss ON ss.cislo_subjektu = st.cislo_subjektu "
        "LEFT JOIN ksz.subjekty rs ON rs.cislo_subjektu = z.rod_stav "
        "WHERE z.cislo_subjektu = ANY (string_to_array(:cisla, ',')::integer[])")};
  // All numbers travel as one text, such as 12,40, which the statement splits into an integer
  // array. They come from AsInteger, so the cast meets only whole numbers.
  q->SetParam(S("cisla"), aCisla.join(u','));
  q->Open();
  const auto f = [&q](const char* s) { return q->FieldByName(s).AsString(); };
  for (q->First(); !q->Eof(); q->Next()) {
    // Creates the entry for this employee. The reference is used only within this pass, because a
    // later insertion into the hash may move the entries.
    TREP_RLZecZamestnanec& z = a[q->FieldByName("cislo_subjektu").AsInteger()];
    z.sPriezvisko = f("priezvisko");
    z.sMeno = f("meno");
    z.sRodneCislo = f("rodne_cislo");
    z.bCudzinec = f("cudzinec") == QLatin1String("1");
    z.sUlica = f("ulica");
    z.sCislo = f("cislo");
    z.sObec = f("obec");
    z.sPsc = f("psc");
    z.dNarodenia = q->FieldByName("datum_nar").AsDate();
    z.sPovodne = f("povodne");
    z.sMiestoNar = f("miesto_nar");
    z.sStat = f("stat");
    z.sPohlavie = f("pohlavie");
    z.sTelefon = f("telefon");
    z.sEmail = f("email");
    z.sRodneCisloZakladne = f("rc_zakladne");
    z.sTitul = f("titul");
    z.sRodStav = f("rod_stav");
  }
  return a;
}

QStringList TREP_RLZecXml::Riadky(const TREP_RegListVerzia& v, const QString& sHost, const TREP_RLZecHlavicka& h, TSYS_DataSet& riadky,
                                  const QHash<int, TREP_RLZecZamestnanec>& aZamestnanci, TOdhlaska nOdhlaska) {
  // The agency refuses a list that does not name who prepared it.
  if (h.sVyplnil.trimmed().isEmpty())
    throw EKolmar(S("Vyplnil je povinný údaj, export nie je možný !"));
  // The agency rejects the whole file when the number of rows is outside its schema's range.
  const int nRiadkov = riadky.RecordCount();
  // A version whose minimum is 0 lets an empty list through.
  if (nRiadkov < v.nNajmenejRiadkov)
    throw EKolmar(S("Hromadný registračný list nemá žiadny riadok, export nie je možný !"));
  // An upper limit of 0 or less means no limit; a list exactly at the limit passes.
  if (v.nNajviacRiadkov > 0 && nRiadkov > v.nNajviacRiadkov)
    throw EKolmar(S("Hromadný registračný list môže mať v jednom súbore najviac %1 riadkov, zoznam ich má %2, "
                    "export nie je možný !")
                      .arg(v.nNajviacRiadkov)
                      .arg(nRiadkov));
  // The namespace is put into the root's attributes as ready text, so it is escaped once here and
  // used in both xmlns and schemaLocation.
  const QString sNamespace = XmlEscape(sHost + S("/xsd/") + v.sVerzia);
  const QString sXsi = S("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"%1 %2\"")
                           .arg(sNamespace, v.sSchema);
  const QString sXmlns = S("xmlns=\"%1\"").arg(sNamespace);
  TSYS_XmlRiadky x(false, S("    "), S("spRegListZec"),
                   v.bNamespacePrvy ? sXmlns + u' ' + sXsi : sXsi + u' ' + sXmlns);
  // The root is given to the constructor, so its children start at level 1 and no closing call for
  // it stands in this method.
  x.Hlbka(1).Prvok(S("typDoc"), S("RLZEC0001"));
  x.Zaciatok(S("zamestnavatel")).Zaciatok(S("identifikacia")).Prvok(v.sIczPrvok, h.sIcz);
  x.Zaciatok(S("identifikator")).Prvok(S("ico"), h.sIco).Koniec(S("identifikator"));
  x.Prvok(S("nazov"), h.sNazov).Koniec(S("identifikacia"));
  // Only an employer of type FO with a birth number gets fOsoba; the layout with the full identity
  // writes the number without the name.
  if (!h.sRc.isEmpty() && h.sTypOrganizacie == QLatin1String("FO")) {
    x.Zaciatok(S("fOsoba")).Prvok(S("rc"), h.sRc);
    if (!v.bPlnaIdentita) {
      x.Prvok(S("priezvisko"), h.sFoPriezvisko).Prvok(S("meno"), h.sFoMeno);
      TextAkMa(x, S("titulPred"), h.sFoTitul);
    }
    x.Koniec(S("fOsoba"));
  }
  x.Koniec(S("zamestnavatel")).Zaciatok(S("zoznamRLZec")).Zaciatok(S("regListyZec"));
  TZapis zapis(v, x, riadky);
  // The row number must be raised before anything of the row is written, or a refusal would name
  // the previous row.
  for (riadky.First(); !riadky.Eof(); riadky.Next()) {
    ++zapis.nRiadok;
    // An employee missing from the hash gives a default record with empty texts and bCudzinec
    // false, not an error.
    const TREP_RLZecZamestnanec z = aZamestnanci.value(riadky.FieldByName("PRACOVNIK").AsInteger());
    const QString sTyp = zapis.T("TYP");
    zapis.Zaciatok("regListZec", {{u"typRL", sTyp}});
    // A TYP that matches none of the branches leaves regListZec with its typRL attribute and no
    // children.
    if (sTyp == QLatin1String("PA"))
      zapis.Prihlaska(z);
    else if (sTyp == QLatin1String("OD"))
      zapis.Odhlaska(z, nOdhlaska);
    else if (sTyp == QLatin1String("ZP"))
      zapis.Zrusenie(z);
    else if (sTyp == QLatin1String("PE"))
      zapis.Prerusenie(z);
    else if (sTyp == QLatin1String("ZM"))
      zapis.Zmena(z);
    x.Koniec(S("regListZec"));
  }
  x.Koniec(S("regListyZec")).Koniec(S("zoznamRLZec"));
  x.Zaciatok(S("vystavenie")).Prvok(S("zostavil"), h.sVyplnil);
  if (v.bKontaktListu)
    x.Prvok(S("tel"), h.sTel).Prvok(S("mail"), h.sEmail);
  // The schema takes the document without its date rather than a date not set.
  if (TREP_RegListRiadky::Zadany(h.dVyplnenia))
    x.Prvok(S("datumVyst"), Datum(h.dVyplnenia));
  x.Koniec(S("vystavenie"));
  return x.Riadky();
}
