#include "accounting/posting/UCT_JUDennikZaznam.h"

TUCT_JUDennikZaznam::TUCT_JUDennikZaznam() {
  // A line takes its document's code; a new line reads no proposal it would only
  // replace.
  bCisloPriUlozeni = true;
  Popis = PopisTriedy();
}

TSYS_ZaznamPopis TUCT_JUDennikZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.ju_dennik"))
                           .Stlpce({QStringLiteral("prv_riadok"), QStringLiteral("parznak")})
                           .Stlpec(QStringLiteral("datum"))
                           .Format(QStringLiteral("dd.mm.yyyy"));
  for (const char* s : {"phot", "vhot", "pban", "vban", "pcel", "vcel", "neov", "ppri", "vpri", "uver"})
    p.Stlpec(QString::fromLatin1(s)).Suma();
  for (const char* s : {"prv_doklad", "utvar", "okruh", "druhpv"})
    p.Odkaz(QString::fromLatin1(s));
  return p;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_JUDennikForm, TUCT_JUDennikZaznam);
