// The macros that turn a table's list macro into its record struct (in the
// table headers) and its column list (in tables.cpp); see columns.h. Both
// include this header before they expand the lists and field_lists_end.h
// after them, so that these macros stay where the lists are expanded. No
// include guard: each includer defines them anew. The list macros themselves
// stay defined, as tables.cpp expands them a second time.
//
// Each line of a list is X(row, FORM, ...). The row is the line's number in
// file order, from 1 ('-' for a MEMBER line, which makes no column). The forms:
//
//   X(n, FIELD, type, NAME, shape[, transfer])   a member of this type holding the field NAME:
//                                                X(1, FIELD, int32_t, EVT_ID, Num(8))
//                                                X(9, FIELD, char[9], EVT_BEGDAT, Date())
//                                                X(7, FIELD, int32_t, TIM_BEGTIM, Text(8), As('T'))
//   X(n, TEXT, NAME, width)                      char NAME[width + 1] holding Text(width)
//   X(n, ARRAY, type, NAME, "PATTERN", shape, transfer[, outer[, inner]])
//                                                an array member holding a numbered run:
//                                                X(7, ARRAY, int32_t[3], EVT_TDnPID,
//                                                  "EVT_TD@PID", Num(8), Usual(), {3})
//   X(-, MEMBER, type, NAME)                     a member whose fields, if any, are PART lines
//   X(n, PART, "PATTERN", shape, transfer, member[, outer[, inner]])
//                                                a field held by a member of a MEMBER line, or
//                                                by part of it: PCT_SnNAME[1]
//   X(n, UNMAPPED, "PATTERN", shape[, outer])    a field without a member
//   X(n, GROUP, rows, outer...)                  no field: the next rows repeated for each
//                                                index of outer (a RunIndex's values)
//
// A shape is Num(length[, decimals]), Text(length) or Date(); a transfer is one
// of Usual(), As(code), ShortText(), WideText(), FirstNumbersOnly(),
// JudgesOut() and EachRow(k) (columns.h).

#define SKX_DECLARE(row, form, ...) SKX_DECLARE_##form(__VA_ARGS__)
#define SKX_DESCRIBE(row, form, ...) SKX_DESCRIBE_##form(row, __VA_ARGS__)

// The column list of record R from its list macro LIST, in file order.
#define SKX_COLUMNS(R, LIST)                                          \
  ::skx::store::InFileOrder([] {                                      \
    using Record = R;                                                 \
    return std::to_array<::skx::store::Column>({LIST(SKX_DESCRIBE)}); \
  }())

#define SKX_DECLARE_FIELD(type, name, shape, ...) ::std::type_identity_t<type> name;
#define SKX_DESCRIBE_FIELD(row, type, name, shape, ...) \
  ::skx::store::Row(                                    \
      row, #name, shape,                                \
      ::skx::store::MemberOf<type>(offsetof(Record, name) __VA_OPT__(, ) __VA_ARGS__)),
#define SKX_DECLARE_TEXT(name, width) char name[(width) + 1];
#define SKX_DESCRIBE_TEXT(row, name, width)                \
  ::skx::store::Row(row, #name, ::skx::store::Text(width), \
                    ::skx::store::MemberOf<char[(width) + 1]>(offsetof(Record, name))),
#define SKX_DECLARE_ARRAY(type, name, ...) ::std::type_identity_t<type> name;
#define SKX_DESCRIBE_ARRAY(row, type, name, pattern, shape, transfer, ...)                        \
  ::skx::store::Row(row, pattern, shape,                                                          \
                    ::skx::store::MemberOf<type>(offsetof(Record, name), transfer) __VA_OPT__(, ) \
                        __VA_ARGS__),
#define SKX_DECLARE_MEMBER(type, name) ::std::type_identity_t<type> name;
#define SKX_DESCRIBE_MEMBER(row, type, name)
#define SKX_DECLARE_PART(...)
#define SKX_DESCRIBE_PART(row, pattern, shape, transfer, member, ...)                      \
  ::skx::store::Row(row, pattern, shape,                                                   \
                    ::skx::store::MemberOf<std::remove_cvref_t<decltype(Record::member)>>( \
                        offsetof(Record, member), transfer) __VA_OPT__(, ) __VA_ARGS__),
#define SKX_DECLARE_UNMAPPED(...)
#define SKX_DESCRIBE_UNMAPPED(row, pattern, shape, ...) \
  ::skx::store::Row(row, pattern, shape, {} __VA_OPT__(, ) __VA_ARGS__),
#define SKX_DECLARE_GROUP(...)
#define SKX_DESCRIBE_GROUP(row, rows, ...) ::skx::store::Group({__VA_ARGS__}, rows, row),
