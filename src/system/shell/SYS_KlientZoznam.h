#pragma once
#include <QStringList>

// The client list of kolmarx.ini against the databases of the server: the
// settings window's "upraviť zoznam klientov podľa obsahu servera". It works on
// the data module's second connection with the logged-in user's own login, which
// is cleared afterwards, and writes only kolmarx.ini: no database is created,
// changed or dropped.
class TSYS_KlientZoznam {
public:
  // The client databases of the server, by name: those the user's login can open
  // whose schema ksz belongs to the owner role ksz, whose ksz.firma the owner can
  // read and whose version row holds a version. A database that fails any of these
  // (an empty one, one of another program, one being dropped) is none. Raises
  // EKolmar when the server's list of databases cannot be read.
  static QStringList KlientskeDatabazy();
  // Adds a client section, Nazov and Databaza both the database name, for every
  // client database that no section names in Databaza, by name; returns the names
  // added. Raises EKolmar as above and when kolmarx.ini cannot be written.
  static QStringList DoplnZoServera();
};
