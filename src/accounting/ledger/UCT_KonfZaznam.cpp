#include "accounting/ledger/UCT_KonfZaznam.h"

namespace {
constexpr int nTriedaVysledovky = 45, nTriedaSuvahy = 46, nTriedaZavierky = 59;
} // namespace

TSYS_ZaznamPopis TUCT_KonfZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.vysledovka_suvaha_hlavicka"))
      .Stlpce({QStringLiteral("popis"), QStringLiteral("typ"), QStringLiteral("riadok"), QStringLiteral("suctovy"),
               QStringLiteral("zvyrazneny"), QStringLiteral("aktivum")});
}

TUCT_KonfZaznam::TUCT_KonfZaznam() {
  Popis = PopisTriedy();
  PopisPolozky = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.vysledovka_suvaha_polozka"))
                     .Stlpce({QStringLiteral("korekcia"), QStringLiteral("podla_strany"), QStringLiteral("suc_riad"),
                              QStringLiteral("znamienko")})
                     .Odkaz(QStringLiteral("ucet"));
}

void TUCT_KonfZaznam::Nastav(TSYS_DataSet& ds, std::initializer_list<std::pair<const char*, const char*>> aHodnoty) {
  for (const auto& [sPole, sHodnota] : aHodnoty)
    ds.FieldByName(QString::fromLatin1(sPole)).SetAsString(QString::fromLatin1(sHodnota));
}

bool TUCT_KonfZaznam::FAfterReset() {
  if (nCislo_triedy == nTriedaVysledovky)
    Nastav(Hlavicka, {{"typ", "VYS"}, {"suctovy", "N"}, {"zvyrazneny", "N"}});
  else if (nCislo_triedy == nTriedaSuvahy)
    Nastav(Hlavicka, {{"typ", "SUV"}, {"suctovy", "N"}, {"zvyrazneny", "N"}, {"aktivum", "A"}});
  else if (nCislo_triedy == nTriedaZavierky)
    Nastav(Hlavicka, {{"typ", "VYS"}, {"suctovy", "N"}, {"zvyrazneny", "N"}, {"aktivum", "N"}});
  return true;
}

bool TUCT_KonfZaznam::FAfterResetPolozka() {
  const bool bSuctovy = Pole("suctovy").AsString() != QLatin1String("N");
  if (nCislo_triedy == nTriedaVysledovky && !bSuctovy)
    Nastav(Polozka, {{"znamienko", "+"}});
  else if (nCislo_triedy == nTriedaSuvahy && !bSuctovy)
    Nastav(Polozka, {{"znamienko", "+"}, {"korekcia", "N"}, {"podla_strany", "N"}});
  else if (nCislo_triedy == nTriedaZavierky)
    Nastav(Polozka, {{"korekcia", "N"}, {"podla_strany", "N"}});
  return true;
}

bool TUCT_KonfZaznam::FKontrola() {
  if (nCislo_triedy == nTriedaZavierky && Pole("typ").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Typ je povinný údaj !"), QStringLiteral("typ"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_KonfVysForm, TUCT_KonfZaznam);
KOLMAR_REGISTER_ZAZNAM(TUCT_KonfSuvForm, TUCT_KonfZaznam);
KOLMAR_REGISTER_ZAZNAM(TUCT_KonfZavierkaForm, TUCT_KonfZaznam);
