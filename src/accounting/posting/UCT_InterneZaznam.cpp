#include "accounting/posting/UCT_InterneZaznam.h"

#include "accounting/posting/UCT_InterneUctovanie.h"
#include "accounting/rules/UCT_Analytika.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Global.h"

namespace {

// The dimensions of a side in the order a line's check asks for them.
const QList<TUCT_Rozmer>& Kontrola() {
  static const QList<TUCT_Rozmer> a = TUCT_Rozmer::Poradie(u"UOTZSKP");
  return a;
}

} // namespace

const QList<TUCT_Rozmer>& TUCT_InterneZaznam::Rozmery() {
  static const QList<TUCT_Rozmer> a = TUCT_Rozmer::Poradie(u"UOTZPSK");
  return a;
}

TSYS_ZaznamPopis TUCT_InterneZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.interne_doklady_hlavicka"))
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Číslo dokladu je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov dokladu je povinný údaj !"), true)
      .Stlpec(QStringLiteral("stav"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Predvolena(QStringLiteral("Z"))
      .Stlpec(QStringLiteral("datum"))
      .Format(QStringLiteral("dd.mm.yyyy"))
      .PredvolenyDnes()
      .Povinny(QStringLiteral("Evidenčný dátum je povinný údaj !"))
      .Stlpec(QStringLiteral("suma"))
      .SucetRiadkov(QStringLiteral("suma"))
      .Stlpec(QStringLiteral("poznamka"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Doklad"), 90)
      .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Text dokladu"), 250)
      .Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum"), 80)
      .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"), 100)
      .Suma()
      .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250);
}

// The accounts offered are analytic ones; the activities offered are those of the
// line's unit of that side (none without a unit).
TSYS_ZaznamPopis TUCT_InterneZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis r = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.interne_doklady_polozka"))
                           .Stlpce({QStringLiteral("suma"), QStringLiteral("md_parznak"), QStringLiteral("dal_parznak")});
  for (const QString& sStrana : {QStringLiteral("md_"), QStringLiteral("dal_")}) {
    r.Odkaz(sStrana + QStringLiteral("ucet")).Filter(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
    for (const TUCT_Rozmer& d : Rozmery())
      if (!d.JeText())
        r.Odkaz(sStrana + d.Pole());
    const QString sUtvar = sStrana + QStringLiteral("utvar");
    r.Pole(sStrana + QStringLiteral("okruh"))
        .Filter(QStringLiteral(" AND EXISTS (SELECT pol.cislo_subjektu FROM ksz.utvary_polozka pol "
                               "WHERE pol.cislo_subjektu = :%1 AND pol.okruh = subjekty.cislo_subjektu)")
                    .arg(sUtvar),
                {}, {sUtvar});
  }
  return r;
}

TSYS_ZaznamPopis TUCT_InterneZaznam::PopisRiadkovNaUctovanie() {
  TSYS_ZaznamPopis r = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.interne_doklady_polozka"))
                           .Stlpce({QStringLiteral("suma"), QStringLiteral("md_parznak"), QStringLiteral("dal_parznak")});
  for (const QString& sStrana : {QStringLiteral("md_"), QStringLiteral("dal_")}) {
    r.Stlpec(sStrana + QStringLiteral("ucet"));
    for (const TUCT_Rozmer& d : Rozmery())
      if (!d.JeText())
        r.Stlpec(sStrana + d.Pole());
  }
  return r;
}

TUCT_InterneZaznam::TUCT_InterneZaznam() {
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
  sCanEditMessage = QStringLiteral("Doklad už bol účtovaný, nedá sa opravovať ! Pred opravou doklad najskôr stornujte !");
}

bool TUCT_InterneZaznam::FCanEdit(bool bPolozka) {
  (void)bPolozka;
  return Pole("stav").AsString() != QLatin1String("R");
}

bool TUCT_InterneZaznam::FKontrola() {
  if (JeMimoRoka(Pole("datum").AsDate()))
    return Odmietni(QStringLiteral("Evidenčný dátum je mimo účtovného roka !"), QStringLiteral("datum"));
  return true;
}

bool TUCT_InterneZaznam::FKontrolaPolozka() {
  if (Polozka.FieldByName(QStringLiteral("suma")).AsCurrency() == Currency(0))
    return OdmietniPolozku(QStringLiteral("Suma riadku je povinný údaj !"), QStringLiteral("suma"));
  if (Polozka.FieldByName(QStringLiteral("md_ucet")).AsInteger() <= 0)
    return OdmietniPolozku(QStringLiteral("Účet strany MD je povinný údaj !"), QStringLiteral("md_ucet"));
  if (Polozka.FieldByName(QStringLiteral("dal_ucet")).AsInteger() <= 0)
    return OdmietniPolozku(QStringLiteral("Účet strany DAL je povinný údaj !"), QStringLiteral("dal_ucet"));
  return KontrolaStrany(QStringLiteral("md")) && KontrolaStrany(QStringLiteral("dal"));
}

bool TUCT_InterneZaznam::KontrolaStrany(const QString& sStrana) {
  const QString sAnalytika = GetPovinnaAnalytika(Polozka.FieldByName(sStrana + QStringLiteral("_ucet")).AsInteger());
  const QString sUcet = Polozka.FieldByName(sStrana + QStringLiteral("_ucet_refer")).AsString();
  for (const TUCT_Rozmer& d : Kontrola()) {
    const QString sPole = sStrana + QLatin1Char('_') + d.Pole();
    const TSYS_Field& f = Polozka.FieldByName(sPole);
    const bool bPrazdny = d.JeText() ? f.AsString().trimmed().isEmpty() : f.AsInteger() <= 0;
    if (d.JePovinny(sAnalytika) && bPrazdny)
      return OdmietniPolozku(QStringLiteral("Pre účet \"") + sUcet + QStringLiteral("\" ") + d.Nazov() +
                                 QStringLiteral(" je povinný údaj !"),
                             sPole);
  }
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_InterneForm, TUCT_InterneZaznam);
KOLMAR_REGISTER_POSTING_RULE(23, &TUCT_InterneZaznam::PopisTriedy, &TUCT_InterneZaznam::PopisRiadkovNaUctovanie,
                             &UctujInternyDoklad, QStringLiteral("Chyba pri zaúčtovaní interného dokladu č. %1 !"));
