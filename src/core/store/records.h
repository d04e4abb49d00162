// In-memory records of the data folder's tables: one plain record of fixed size
// per table, named after the table's code. A member that holds one field bears
// the field's name; a numbered run of fields is an array named after its first
// field with one n per digit of the number, and element [i] holds number i + 1.
// Text members hold the field's length plus the terminating zero unless a
// comment says otherwise. Members without a field say what they hold.
//
// Each record is generated from its table's list of fields in the header of its
// family under core/store/tables, beside its table's tags.
//
// This header is large: include it only where the records are used.
#pragma once

#include "core/store/tables/configuration.h"
#include "core/store/tables/elements.h"
#include "core/store/tables/events.h"
#include "core/store/tables/outputs.h"
#include "core/store/tables/persons.h"
