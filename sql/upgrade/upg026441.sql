-- 2.64.41: the travel orders for a database made before them, as a new database has
-- them: the vehicles, routes, purposes and orders with their classes, folders, menu,
-- lookups, functions and print.
\i create/850_travel_orders.sql
