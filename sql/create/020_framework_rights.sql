-- Rights beyond the defaults of the schema (every table readable by app_read and
-- readable and writable by app).

-- The catalogue is delivered with the database; the application only reads it,
-- so table and column names taken from it cannot be planted by a user.
REVOKE INSERT, UPDATE, DELETE ON ksz.triedy, ksz.vztahy, ksz.filter_report, ksz.modul, ksz.typ_zlozky,
  ksz.funkcie, ksz.zostavy FROM app;
-- Of functions and reports the application keeps only the user's choices:
-- user buttons, and the default report with its margins.
GRANT UPDATE (uziv_menu, form_uziv_menu) ON ksz.funkcie TO app;
GRANT UPDATE (uziv_menu, form_uziv_menu, predvoleny, okraj_hore, okraj_vlavo) ON ksz.zostavy TO app;

-- The change history is append-only for the application.
REVOKE UPDATE, DELETE ON ksz.historia_zmien FROM app;

-- A read-only session still leaves its trace when it opens a watched record.
GRANT INSERT ON ksz.historia_zmien TO app_read;
