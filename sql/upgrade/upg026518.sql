-- 2.65.18: the closed year's check asks a statement's rows only for a closed year,
-- so that a save or a posting into an open year no longer reads them (and the
-- folders) for every register row and journal line it writes. A second run changes
-- nothing.
\i create/241_closed_year_guard.sql
