#include "accounting/rules/UCT_ImportPartnera.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"

namespace {

constexpr int nTriedaPartnerov = 11;
constexpr int nZlozkaPartnerov = 11;

struct TPrvok {
  const char *sElement, *sStlpec;
};

// The child elements of PARTNER and the partner's columns they fill, in the order
// they are set.
constexpr TPrvok aPrvky[] = {
    {"REFER", "externe_id"},      {"NAZOV", "nazov"},
    {"SKRATENY_NAZOV", "sknazov"}, {"NAZOV_DOD", "nazov2"},
    {"ADRESA", "adresa"},          {"OBEC", "obec"},
    {"PSC", "psc"},                {"DLHY_NAZOV", "dlhy_nazov"},
    {"ICO", "ico"},                {"DIC", "dic"},
    {"ICDPH", "icdph"},            {"IBAN", "iban"},
    {"SIDLO_BANKY", "sidlo_banky"}, {"TELEFON", "telefon"},
    {"MOBIL", "mobil"},            {"EMAIL", "email"},
    {"ZASTUPCA", "zastupca"},      {"POZNAMKA", "poznamky"},
    {"POSTA_NAZOV", "p_nazov"},    {"POSTA_NAZOV_DOD", "p_nazov2"},
    {"POSTA_ADRESA", "p_adresa"},  {"POSTA_OBEC", "p_obec"},
    {"POSTA_PSC", "p_psc"},
};

// A value as the column keeps it: cut to the column's width, then trimmed.
QString Hodnota(const TSYS_Field& pole, const QString& s) {
  return (pole.Size() > 0 ? s.left(pole.Size()) : s).trimmed();
}

// The first partner of the value by the partners' code, then record number, so that
// every run takes the same one of several.
int Najdi(const char* sStlpec, const QString& sHodnota) {
  return SYS_ConnectionForm->SQLConnect
      .Value(QStringLiteral("SELECT o.cislo_subjektu FROM ksz.obchodni_partneri o JOIN ksz.subjekty s "
                            "ON s.cislo_subjektu = o.cislo_subjektu WHERE o.%1 = :hodnota "
                            "ORDER BY s.refer, o.cislo_subjektu LIMIT 1")
                 .arg(QLatin1String(sStlpec)),
             {{QStringLiteral("hodnota"), sHodnota}})
      .toInt();
}

int Importuj(const QList<TPartnerElement>& aPartner) {
  if (aPartner.isEmpty())
    throw EKolmar(QStringLiteral("doklad neobsahuje prvok PARTNER !"));
  const TPartnerElement& prvok = aPartner.first();
  for (const TPrvok& p : aPrvky)
    if (!prvok.contains(QLatin1String(p.sElement)))
      throw EKolmar(QStringLiteral("prvok PARTNER neobsahuje prvok %1 !").arg(QLatin1String(p.sElement)));
  const std::unique_ptr<TSYS_Zaznam> pPartner = CreateTriedaZaznam(nTriedaPartnerov);
  // A new record first: its fields know their columns' widths before the search.
  if (!pPartner->FReset(nZlozkaPartnerov))
    throw EKolmar(QStringLiteral("Chyba pri uložení partnera !"));
  const auto hodnota = [&](const char* sElement, const char* sStlpec) {
    return Hodnota(pPartner->Pole(sStlpec), prvok.value(QLatin1String(sElement)));
  };
  const QString sRefer = prvok.value(QStringLiteral("REFER")).trimmed();
  if (const int nSirka = pPartner->Pole("externe_id").Size(); nSirka > 0 && sRefer.size() > nSirka)
    throw EKolmar(QStringLiteral("Externé ID \"%1\" je dlhšie ako %2 znakov !").arg(CitatHodnoty(sRefer)).arg(nSirka));
  int nPartner = Najdi("externe_id", sRefer);
  for (const char* sStlpec : {"ico", "icdph", "dic"}) {
    const QString sHodnota = hodnota(QByteArray(sStlpec).toUpper().constData(), sStlpec);
    if (nPartner < 1 && !sHodnota.isEmpty())
      nPartner = Najdi(sStlpec, sHodnota);
  }
  if (nPartner > 0) {
    if (!pPartner->FRetrieve(nPartner))
      throw EKolmar(QStringLiteral("Chyba pri uložení partnera !"));
    pPartner->Hlavicka.Edit();
  }
  for (const TPrvok& p : aPrvky)
    pPartner->Pole(p.sStlpec).SetAsString(hodnota(p.sElement, p.sStlpec));
  // A refusal of the partner's checks has been reported by the record already.
  if (!pPartner->FUpdate(true))
    throw EKolmar(QStringLiteral("Chyba pri uložení partnera !"));
  return pPartner->nCislo_subjektu;
}

} // namespace

int ImportPartner(const QList<TPartnerElement>& aPartner) {
  try {
    return Importuj(aPartner);
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri importe partnera, chybové hlásenie: ") +
                       ExceptionText(std::current_exception()));
    return 0;
  }
}
