#pragma once
#include <QString>

// The parts of the addresses of statutory outputs that the receiving office
// publishes and may change with a version (ksz.vykaz_adresy, delivered with the
// database, read only to the application): a namespace host, a portal page.

// The address of output sVykaz in version sVerzia; empty when none is delivered.
QString GetAdresaVykazu(const QString& sVykaz, const QString& sVerzia);
// The same for a namespace a file cannot be written without: raises EKolmar "Menný
// priestor XML pre verziu <sVerzia> nie je zadaný !" when none is delivered.
QString GetMennyPriestorVykazu(const QString& sVykaz, const QString& sVerzia);
