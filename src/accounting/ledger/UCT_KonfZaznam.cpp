/*
 * Describes the header and line tables of a statement row, fills in the defaults of new rows and
 * lines by kind, and registers one record factory per form. The kind given to the constructor
 * decides both the defaults and whether the type is mandatory.
 */
#include "accounting/ledger/UCT_KonfZaznam.h"

TSYS_ZaznamPopis TUCT_KonfZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.vysledovka_suvaha_hlavicka"))
      .Stlpce({QStringLiteral("popis"), QStringLiteral("typ"), QStringLiteral("riadok"), QStringLiteral("suctovy"),
               QStringLiteral("zvyrazneny"), QStringLiteral("aktivum")});
}

TUCT_KonfZaznam::TUCT_KonfZaznam(TDruh druhRiadku) : druh(druhRiadku) {
  Popis = PopisTriedy();
  // In the other two kinds FAfterReset sets a fixed type; closing rows have theirs chosen, hence
  // the check.
  if (druh == TDruh::Zavierka)
    Popis.Pole(QStringLiteral("typ")).Povinny(QStringLiteral("Typ je povinný údaj !"), true);
  PopisPolozky = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.vysledovka_suvaha_polozka"))
                     .Stlpce({QStringLiteral("korekcia"), QStringLiteral("podla_strany"), QStringLiteral("suc_riad"),
                              QStringLiteral("znamienko")})
                     .Odkaz(QStringLiteral("ucet"));
}

// Values are set in the order given, as text.
void TUCT_KonfZaznam::Nastav(TSYS_DataSet& ds, std::initializer_list<std::pair<const char*, const char*>> aHodnoty) {
  for (const auto& [sPole, sHodnota] : aHodnoty)
    ds.FieldByName(sPole).SetAsString(QString::fromLatin1(sHodnota));
}

bool TUCT_KonfZaznam::FAfterReset() {
  if (druh == TDruh::Vysledovka)
    Nastav(Hlavicka, {{"typ", "VYS"}, {"suctovy", "N"}, {"zvyrazneny", "N"}});
  else if (druh == TDruh::Suvaha)
    Nastav(Hlavicka, {{"typ", "SUV"}, {"suctovy", "N"}, {"zvyrazneny", "N"}, {"aktivum", "A"}});
  else if (druh == TDruh::Zavierka)
    Nastav(Hlavicka, {{"typ", "VYS"}, {"suctovy", "N"}, {"zvyrazneny", "N"}, {"aktivum", "N"}});
  return true;
}

bool TUCT_KonfZaznam::FAfterResetPolozka() {
  // Anything but "N" counts as a sum, a blank value too, so such a row's lines get no default
  // sign. Closing-statement lines get their defaults whether the row is a sum or not.
  const bool bSuctovy = Pole("suctovy").AsString() != QLatin1String("N");
  if (druh == TDruh::Vysledovka && !bSuctovy)
    Nastav(Polozka, {{"znamienko", "+"}});
  else if (druh == TDruh::Suvaha && !bSuctovy)
    Nastav(Polozka, {{"znamienko", "+"}, {"korekcia", "N"}, {"podla_strany", "N"}});
  else if (druh == TDruh::Zavierka)
    Nastav(Polozka, {{"korekcia", "N"}, {"podla_strany", "N"}});
  return true;
}

namespace {

// The factory keeps its own copy of the kind and makes a new record per call.
bool Registruj(const char* sForm, TUCT_KonfZaznam::TDruh druh) {
  return TSYS_ZaznamRegistry::Instance().Register(QString::fromLatin1(sForm),
                                                  [druh] { return std::make_unique<TUCT_KonfZaznam>(druh); });
}

// Runs during static initialisation, before main. The calls are joined by &&, so a registration
// that returns false stops the ones after it. The names must equal the form class names.
const bool bRegistrovane = Registruj("TUCT_KonfVysForm", TUCT_KonfZaznam::TDruh::Vysledovka) &&
                           Registruj("TUCT_KonfSuvForm", TUCT_KonfZaznam::TDruh::Suvaha) &&
                           Registruj("TUCT_KonfZavierkaForm", TUCT_KonfZaznam::TDruh::Zavierka);

} // namespace
