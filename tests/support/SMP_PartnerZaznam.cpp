#include "support/SMP_PartnerZaznam.h"

TSMP_PartnerZaznam::TSMP_PartnerZaznam() {
  Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_partner"))
              .Stlpce({QStringLiteral("ico"), QStringLiteral("obec"), QStringLiteral("psc"), QStringLiteral("email"),
                       QStringLiteral("kredit"), QStringLiteral("datum_zmluvy")});
}

KOLMAR_REGISTER_ZAZNAM(TSMP_PartnerForm, TSMP_PartnerZaznam);
