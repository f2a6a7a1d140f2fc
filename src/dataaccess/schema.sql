-- Tarnwick 3D Pro local database schema (SQLite), owned by the data-access library.
-- Conventions: every table has <table>_id INTEGER PRIMARY KEY (no AUTOINCREMENT: an emptied copy
-- numbers its first row 1 again); a reference to another record is that record's id column and is
-- NULL when there is none; texts are UTF-8 and never NULL; dates are ISO 8601 text; pictures are
-- encoded image bytes in BLOBs; flags are 0 or 1. Statements are separated by semicolons at line ends.

CREATE TABLE software_user (
    software_user_id INTEGER PRIMARY KEY,
    software_user_name TEXT DEFAULT '',
    software_user_address TEXT DEFAULT '',
    software_user_city TEXT DEFAULT '',
    software_user_state TEXT DEFAULT '',
    software_user_postal_code TEXT DEFAULT '',
    software_user_phone TEXT DEFAULT '',
    software_user_fax TEXT DEFAULT '',
    software_user_email TEXT DEFAULT '',
    software_user_taxpayer_id TEXT DEFAULT '',
    software_user_company TEXT DEFAULT ''
);

CREATE TABLE personnel (
    personnel_id INTEGER PRIMARY KEY,
    personnel_personnel_name TEXT DEFAULT '',
    personnel_hourly_cost REAL DEFAULT 0
);

CREATE TABLE machines (
    machines_id INTEGER PRIMARY KEY,
    machines_machines_name TEXT DEFAULT '',
    machines_hourly_cost REAL DEFAULT 0
);

CREATE TABLE customer_info (
    customer_info_id INTEGER PRIMARY KEY,
    customer_info_name TEXT DEFAULT '',
    customer_info_address TEXT DEFAULT '',
    customer_info_city TEXT DEFAULT '',
    customer_info_state TEXT DEFAULT '',
    customer_info_postal_code TEXT DEFAULT '',
    customer_info_phone TEXT DEFAULT '',
    customer_info_fax TEXT DEFAULT '',
    customer_info_email TEXT DEFAULT ''
);

-- customer_info_id is 0 in an exported project file (no customer record travels with it).
CREATE TABLE project (
    project_id INTEGER PRIMARY KEY,
    customer_info_id INTEGER DEFAULT 0,
    project_project_name TEXT DEFAULT '',
    project_time_spent TEXT,
    project_start_date TEXT,
    project_delivery_date TEXT,
    project_due_date TEXT,
    project_height REAL DEFAULT 0,
    project_width REAL DEFAULT 0,
    project_length REAL DEFAULT 0,
    project_acceptance_status INTEGER DEFAULT 0,
    project_completeness INTEGER DEFAULT 0,
    project_units INTEGER DEFAULT 1,
    project_project_notes TEXT DEFAULT '',
    project_preview_image BLOB
);
CREATE INDEX project_customer_info_id_index ON project (customer_info_id);

-- Location (bottom, left, back) and dimensions (height, width, depth) are in the parent's coordinates;
-- pivot and handle points are stored by component 0-2.
-- <table>_units of assembly, door, drawer, hardware and board: the unit system (0 metric, 1 imperial)
-- a standard item was made in, which its lengths and its children's are in; a design's own rows are in
-- their project's units. NULL: not recorded (a row written before the column existed), which is
-- inserted as stored, its numbers taken in the project's units as they always were.
CREATE TABLE assembly (
    assembly_id INTEGER PRIMARY KEY,
    project_id INTEGER,
    assembly_auxiliary_id INTEGER DEFAULT 0,
    assembly_assembly_name TEXT DEFAULT '',
    assembly_bottom REAL DEFAULT 0,
    assembly_left REAL DEFAULT 0,
    assembly_back REAL DEFAULT 0,
    assembly_height REAL DEFAULT 1,
    assembly_width REAL DEFAULT 1,
    assembly_depth REAL DEFAULT 1,
    assembly_assembly_notes TEXT DEFAULT '',
    assembly_pivot_point_0 REAL DEFAULT 0,
    assembly_pivot_point_1 REAL DEFAULT 0,
    assembly_pivot_point_2 REAL DEFAULT 0,
    assembly_handle_point_0 REAL DEFAULT 0,
    assembly_handle_point_1 REAL DEFAULT 0,
    assembly_handle_point_2 REAL DEFAULT 0,
    assembly_rotation_direction INTEGER DEFAULT 1,
    assembly_rotation_angle REAL DEFAULT 0,
    assembly_standard INTEGER DEFAULT 0,
    assembly_units INTEGER,
    assembly_preview_image BLOB,
    assembly_exploded INTEGER DEFAULT 0
);
CREATE INDEX assembly_project_id_index ON assembly (project_id);

CREATE TABLE door (
    door_id INTEGER PRIMARY KEY,
    assembly_id INTEGER,
    door_auxiliary_id INTEGER DEFAULT 0,
    door_door_name TEXT DEFAULT '',
    door_bottom REAL DEFAULT 0,
    door_left REAL DEFAULT 0,
    door_back REAL DEFAULT 0,
    door_height REAL DEFAULT 1,
    door_width REAL DEFAULT 1,
    door_depth REAL DEFAULT 1,
    door_door_notes TEXT DEFAULT '',
    door_pivot_point_0 REAL DEFAULT 0,
    door_pivot_point_1 REAL DEFAULT 0,
    door_pivot_point_2 REAL DEFAULT 0,
    door_handle_point_0 REAL DEFAULT 0,
    door_handle_point_1 REAL DEFAULT 0,
    door_handle_point_2 REAL DEFAULT 0,
    door_rotation_direction INTEGER DEFAULT 1,
    door_rotation_angle REAL DEFAULT 0,
    door_standard INTEGER DEFAULT 0,
    door_units INTEGER,
    door_preview_image BLOB
);
CREATE INDEX door_assembly_id_index ON door (assembly_id);

CREATE TABLE drawer (
    drawer_id INTEGER PRIMARY KEY,
    assembly_id INTEGER,
    drawer_auxiliary_id INTEGER DEFAULT 0,
    drawer_drawer_name TEXT DEFAULT '',
    drawer_bottom REAL DEFAULT 0,
    drawer_left REAL DEFAULT 0,
    drawer_back REAL DEFAULT 0,
    drawer_height REAL DEFAULT 1,
    drawer_width REAL DEFAULT 1,
    drawer_depth REAL DEFAULT 1,
    drawer_drawer_notes TEXT DEFAULT '',
    drawer_pivot_point_0 REAL DEFAULT 0,
    drawer_pivot_point_1 REAL DEFAULT 0,
    drawer_pivot_point_2 REAL DEFAULT 0,
    drawer_handle_point_0 REAL DEFAULT 0,
    drawer_handle_point_1 REAL DEFAULT 0,
    drawer_handle_point_2 REAL DEFAULT 0,
    drawer_rotation_direction INTEGER DEFAULT 1,
    drawer_rotation_angle REAL DEFAULT 0,
    drawer_standard INTEGER DEFAULT 0,
    drawer_units INTEGER,
    drawer_preview_image BLOB
);
CREATE INDEX drawer_assembly_id_index ON drawer (assembly_id);

-- A hardware item belongs to exactly one of an assembly, a door or a drawer.
CREATE TABLE hardware (
    hardware_id INTEGER PRIMARY KEY,
    assembly_id INTEGER,
    door_id INTEGER,
    drawer_id INTEGER,
    hardware_auxiliary_id INTEGER DEFAULT 0,
    hardware_hardware_name TEXT DEFAULT '',
    hardware_bottom REAL DEFAULT 0,
    hardware_left REAL DEFAULT 0,
    hardware_back REAL DEFAULT 0,
    hardware_height REAL DEFAULT 1,
    hardware_width REAL DEFAULT 1,
    hardware_depth REAL DEFAULT 1,
    hardware_hardware_notes TEXT DEFAULT '',
    hardware_pivot_point_0 REAL DEFAULT 0,
    hardware_pivot_point_1 REAL DEFAULT 0,
    hardware_pivot_point_2 REAL DEFAULT 0,
    hardware_handle_point_0 REAL DEFAULT 0,
    hardware_handle_point_1 REAL DEFAULT 0,
    hardware_handle_point_2 REAL DEFAULT 0,
    hardware_rotation_direction INTEGER DEFAULT 1,
    hardware_rotation_angle REAL DEFAULT 0,
    hardware_standard INTEGER DEFAULT 0,
    hardware_units INTEGER,
    hardware_preview_image BLOB
);
CREATE INDEX hardware_assembly_id_index ON hardware (assembly_id);
CREATE INDEX hardware_door_id_index ON hardware (door_id);
CREATE INDEX hardware_drawer_id_index ON hardware (drawer_id);

-- A board belongs to exactly one holder: an assembly, a door, a drawer or a hardware item.
-- board_board_thickness_direction: 0 height, 1 width, 2 depth.
CREATE TABLE board (
    board_id INTEGER PRIMARY KEY,
    assembly_id INTEGER,
    door_id INTEGER,
    drawer_id INTEGER,
    hardware_id INTEGER,
    slanting_data_id INTEGER,
    material_id INTEGER,
    board_auxiliary_id INTEGER DEFAULT 0,
    board_auxiliary_value REAL DEFAULT 0,
    board_board_thickness_direction INTEGER DEFAULT 0,
    board_board_grain_direction INTEGER DEFAULT 0,
    board_board_name TEXT DEFAULT '',
    board_bottom REAL DEFAULT 0,
    board_left REAL DEFAULT 0,
    board_back REAL DEFAULT 0,
    board_height REAL DEFAULT 1,
    board_width REAL DEFAULT 1,
    board_depth REAL DEFAULT 1,
    board_board_notes TEXT DEFAULT '',
    board_pivot_point_0 REAL DEFAULT 0,
    board_pivot_point_1 REAL DEFAULT 0,
    board_pivot_point_2 REAL DEFAULT 0,
    board_handle_point_0 REAL DEFAULT 0,
    board_handle_point_1 REAL DEFAULT 0,
    board_handle_point_2 REAL DEFAULT 0,
    board_rotation_direction INTEGER DEFAULT 1,
    board_rotation_angle REAL DEFAULT 0,
    board_standard INTEGER DEFAULT 0,
    board_units INTEGER,
    board_cost_enabled INTEGER DEFAULT 0,
    board_displayed INTEGER DEFAULT 0,
    board_preview_image BLOB
);
CREATE INDEX board_assembly_id_index ON board (assembly_id);
CREATE INDEX board_door_id_index ON board (door_id);
CREATE INDEX board_drawer_id_index ON board (drawer_id);
CREATE INDEX board_hardware_id_index ON board (hardware_id);
CREATE INDEX board_material_id_index ON board (material_id);

-- Size: thickness, width, length. Codes as the material screens show them.
CREATE TABLE material (
    material_id INTEGER PRIMARY KEY,
    material_material_group INTEGER DEFAULT 0,
    material_material_type INTEGER DEFAULT 0,
    material_material_name TEXT DEFAULT '',
    material_material_grain_direction INTEGER DEFAULT 0,
    texture_id INTEGER,
    material_material_transparency INTEGER DEFAULT 0,
    material_metrics INTEGER DEFAULT 1,
    material_thickness REAL DEFAULT 0,
    material_width REAL DEFAULT 0,
    material_length REAL DEFAULT 0,
    material_units INTEGER DEFAULT 0,
    material_cost_per_units REAL DEFAULT 0,
    material_currency_units INTEGER DEFAULT 0,
    material_cost_last_update_date TEXT,
    material_units_on_hand INTEGER DEFAULT 0,
    material_supplier TEXT DEFAULT '',
    material_material_notes TEXT DEFAULT ''
);
CREATE INDEX material_material_group_index ON material (material_material_group);

-- A picture file of the textures folder (texture_file_name) or a stored picture or colour.
CREATE TABLE texture (
    texture_id INTEGER PRIMARY KEY,
    texture_image BLOB,
    texture_file_name TEXT DEFAULT '',
    texture_name TEXT DEFAULT '',
    texture_factor_1 REAL DEFAULT 0,
    texture_factor_2 REAL DEFAULT 0,
    texture_factor_3 REAL DEFAULT 0
);

-- edge_index: position of the edge in its board's outline (0, 1, 2, ...).
CREATE TABLE edge (
    edge_id INTEGER PRIMARY KEY,
    board_id INTEGER,
    edging_id INTEGER,
    contouring_id INTEGER,
    joinery_id INTEGER,
    edge_index INTEGER DEFAULT 0,
    edge_start_point_id INTEGER,
    edge_end_point_id INTEGER
);
CREATE INDEX edge_board_id_index ON edge (board_id);

-- An outline point of a board; board_id is NULL for the copies held by non-slanted control points.
CREATE TABLE control_point (
    control_point_id INTEGER PRIMARY KEY,
    board_id INTEGER,
    control_point_x REAL DEFAULT 0,
    control_point_y REAL DEFAULT 0,
    control_point_tangent_1_x REAL DEFAULT 0,
    control_point_tangent_1_y REAL DEFAULT 0,
    control_point_tangent_2_x REAL DEFAULT 0,
    control_point_tangent_2_y REAL DEFAULT 0,
    control_point_has_tangent_1 INTEGER DEFAULT 0,
    control_point_has_tangent_2 INTEGER DEFAULT 0
);
CREATE INDEX control_point_board_id_index ON control_point (board_id);

CREATE TABLE edging (
    edging_id INTEGER PRIMARY KEY,
    material_id INTEGER,
    edging_value REAL DEFAULT 0
);

-- contouring_parameters: the parameter list as numbers separated by ";".
CREATE TABLE contouring (
    contouring_id INTEGER PRIMARY KEY,
    contouring_first_real REAL DEFAULT 0,
    contouring_notes TEXT DEFAULT '',
    contouring_parameters TEXT DEFAULT '',
    contouring_machine INTEGER DEFAULT 0,
    contouring_contouring_type INTEGER DEFAULT 0,
    contouring_horizontal_offset REAL DEFAULT 0,
    contouring_length REAL DEFAULT 0,
    contouring_flipped_x INTEGER DEFAULT 0,
    contouring_flipped_y INTEGER DEFAULT 0
);

-- joinery_dimensions: the dimension list as numbers separated by ";"; its first value is repeated
-- in joinery_dimension_0 for the reports.
CREATE TABLE joinery (
    joinery_id INTEGER PRIMARY KEY,
    joinery_label TEXT DEFAULT '',
    joinery_first_real REAL DEFAULT 0,
    joinery_notes TEXT DEFAULT '',
    joinery_horizontal_offset REAL DEFAULT 0,
    joinery_length REAL DEFAULT 0,
    joinery_centered_horizontally INTEGER DEFAULT 0,
    joinery_centered_vertically INTEGER DEFAULT 0,
    joinery_vertical_offset REAL DEFAULT 0,
    joinery_height REAL DEFAULT 0,
    joinery_machine INTEGER DEFAULT 0,
    joinery_joinery_type INTEGER DEFAULT 0,
    joinery_dimension_0 REAL DEFAULT 0,
    joinery_dimensions TEXT DEFAULT ''
);

CREATE TABLE surface (
    surface_id INTEGER PRIMARY KEY,
    board_id INTEGER,
    surfacing_id INTEGER
);
CREATE INDEX surface_board_id_index ON surface (board_id);

CREATE TABLE surfacing (
    surfacing_id INTEGER PRIMARY KEY,
    material_id INTEGER,
    surfacing_orientation INTEGER DEFAULT 0
);

-- A hole belongs to an edge or to a surface. Size and position are stored by component 0-2.
CREATE TABLE hole (
    hole_id INTEGER PRIMARY KEY,
    edge_id INTEGER,
    surface_id INTEGER,
    contouring_id INTEGER,
    hole_round INTEGER DEFAULT 0,
    hole_name TEXT DEFAULT '',
    hole_diameter REAL DEFAULT 0,
    hole_depth REAL DEFAULT 0,
    hole_size_0 REAL DEFAULT 0,
    hole_size_1 REAL DEFAULT 0,
    hole_size_2 REAL DEFAULT 0,
    hole_position_0 REAL DEFAULT 0,
    hole_position_1 REAL DEFAULT 0,
    hole_position_2 REAL DEFAULT 0,
    hole_auxiliary_id INTEGER DEFAULT 0,
    hole_units INTEGER DEFAULT 0,
    hole_rotation_angle REAL DEFAULT 0,
    hole_alternative_shape INTEGER DEFAULT 0,
    hole_auxiliary_index INTEGER DEFAULT -1,
    hole_notes TEXT DEFAULT ''
);
CREATE INDEX hole_edge_id_index ON hole (edge_id);
CREATE INDEX hole_surface_id_index ON hole (surface_id);

-- The slant of one board (the board refers to it through board.slanting_data_id).
CREATE TABLE slanting_data (
    slanting_data_id INTEGER PRIMARY KEY,
    slanting_data_reference_dimension_0 REAL DEFAULT 0,
    slanting_data_reference_dimension_1 REAL DEFAULT 0,
    slanting_data_reference_dimension_2 REAL DEFAULT 0,
    slanting_data_mode_flags INTEGER DEFAULT 0,
    slanting_data_parameter_a REAL DEFAULT 0,
    slanting_data_parameter_b REAL DEFAULT 0,
    slanting_data_box_minimum_0 REAL DEFAULT 0,
    slanting_data_box_minimum_1 REAL DEFAULT 0,
    slanting_data_box_minimum_2 REAL DEFAULT 0,
    slanting_data_box_maximum_0 REAL DEFAULT 0,
    slanting_data_box_maximum_1 REAL DEFAULT 0,
    slanting_data_box_maximum_2 REAL DEFAULT 0
);

CREATE TABLE nonslanted_control_point (
    nonslanted_control_point_id INTEGER PRIMARY KEY,
    slanting_data_id INTEGER,
    nonslanted_control_point_index INTEGER DEFAULT 0,
    control_point_id INTEGER
);
CREATE INDEX nonslanted_control_point_slanting_data_id_index ON nonslanted_control_point (slanting_data_id);

-- A wall segment on the floor plan of a project (coordinates along the project's width and depth).
CREATE TABLE wall (
    wall_id INTEGER PRIMARY KEY,
    project_id INTEGER,
    wall_start_width REAL DEFAULT 0,
    wall_start_depth REAL DEFAULT 0,
    wall_end_width REAL DEFAULT 0,
    wall_end_depth REAL DEFAULT 0,
    wall_wall_name TEXT DEFAULT '',
    wall_wall_notes TEXT DEFAULT ''
);
CREATE INDEX wall_project_id_index ON wall (project_id);

-- The element a drawing belongs to: its entity type and database id (dimension_drawing_owner_type,
-- dimension_drawing_owner_id), and the stored form of its identifier: the owner's chain of database
-- ids from the outermost parent down, each followed by "." (dimension_drawing_owner_path), with
-- its item kind (dimension_drawing_owner_kind).
CREATE TABLE dimension_drawing (
    dimension_drawing_id INTEGER PRIMARY KEY,
    dimension_drawing_name TEXT DEFAULT '',
    dimension_drawing_preview_image BLOB,
    dimension_drawing_view_number INTEGER DEFAULT 0,
    dimension_drawing_view_type INTEGER DEFAULT 0,
    dimension_drawing_owner_path TEXT DEFAULT '',
    dimension_drawing_owner_kind INTEGER DEFAULT -1,
    dimension_drawing_owner_type INTEGER,
    dimension_drawing_owner_id INTEGER
);
CREATE INDEX dimension_drawing_owner_index ON dimension_drawing (dimension_drawing_owner_type, dimension_drawing_owner_id);

-- The two references are stored in their widest (attribute) form; paths as keys each followed by ".".
CREATE TABLE dimension_line (
    dimension_line_id INTEGER PRIMARY KEY,
    dimension_drawing_id INTEGER,
    dimension_line_first_path TEXT DEFAULT '',
    dimension_line_first_kind INTEGER DEFAULT -1,
    dimension_line_first_class INTEGER DEFAULT 0,
    dimension_line_first_face_kind INTEGER DEFAULT -1,
    dimension_line_first_face_level INTEGER DEFAULT 0,
    dimension_line_first_attribute_kind INTEGER DEFAULT -1,
    dimension_line_first_attribute_level INTEGER DEFAULT 0,
    dimension_line_second_path TEXT DEFAULT '',
    dimension_line_second_kind INTEGER DEFAULT -1,
    dimension_line_second_class INTEGER DEFAULT 0,
    dimension_line_second_face_kind INTEGER DEFAULT -1,
    dimension_line_second_face_level INTEGER DEFAULT 0,
    dimension_line_second_attribute_kind INTEGER DEFAULT -1,
    dimension_line_second_attribute_level INTEGER DEFAULT 0,
    dimension_line_first_point INTEGER DEFAULT 0,
    dimension_line_second_point INTEGER DEFAULT 0,
    dimension_line_offset REAL DEFAULT 0,
    dimension_line_orientation INTEGER DEFAULT 0
);
CREATE INDEX dimension_line_dimension_drawing_id_index ON dimension_line (dimension_drawing_id);
