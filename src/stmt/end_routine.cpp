// src/stmt/end_routine.cpp - END: the routine's closing code, its assembly into the C file in a
// fixed order, and the end of a file (fragments, units left open).
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "exec/branches.h"
#include "options/settings.h"
#include "input/token.h"
#include "io/io.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/include_names.h"
#include "stmt/prototypes.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"
#include "stmt/units.h"
#include "storage/common.h"
#include "storage/equiv.h"
#include "symbols/arrays.h"
#include "storage/data.h"
#include "storage/namelist.h"
#include "storage/structures.h"
#include "symbols/params.h"
#include "symbols/stmt_functions.h"
#include "symbols/symbol.h"

// -FX=9: END FUNCTION, END SUBROUTINE ... must name the unit; its name may follow.
static void end_words() {
    // END with no following name returns at once.
    if (peek_token() != TK_NAME) return;
    char word[TOKEN_BUF_SIZE];
    int cls = next_token(word);
    // Without -FX=9 the word is put back for the caller. A note names each form the word starts
    // with.
    if (!opt_on(OPT_FX, '9')) { // refused after END; the note says what accepts it
        static constexpr struct { const char *word, *form; } named_ends[] = {
            {"function", "END FUNCTION"}, {"subroutine", "END SUBROUTINE"}, {"program", "END PROGRAM"}};
        for (const auto &e : named_ends)
            if (strncmp(word, e.word, strlen(e.word)) == 0) note_options_needed(e.form);
        push_token(cls, word);
        return;
    }
    // Blanks mean nothing: "END FUNCTION F" reads as the one name "functionf".
    if (rt.unit_kind == SC_FUNCTION && strncmp(word, "function", 8) != 0)
        error_continue("expecting END FUNCTION");
    if (rt.unit_kind == SC_SUBROUTINE && strncmp(word, "subroutine", 10) != 0)
        error_continue("expecting END SUBROUTINE");
    // A further name after the unit word is consumed and dropped.
    if (peek_token() == TK_NAME) next_token(word);
}

// What runs when control reaches END: unless the last statement returned, stopped or jumped
// away for good and no branch can reach a labelled END.
static void fall_through_epilogue(long label) {
    // A labelled END may be reached by a branch, so its epilogue is written even when the last
    // statement left the routine.
    if (rt.last_leaves && !label) return;
    write_chrtmp_release(Hold);
    write_alloc_free(Hold);
    if (opt_given(OPT_CD)) write_return_dump(rt.unit_kind, Hold);
    if (rt.unit_kind == SC_PROGRAM) {
        // io_used runs 0 (unused), 1 (needed), 2 (header written). clos_units() needs the I/O
        // header, so 0 becomes 1, and a value of 2 is left alone.
        if (!fst.io_used) fst.io_used = 1;
        ob_puts("\tclos_units();\n\texit(0);\n", Hold);
    } else if (rt.unit_kind == SC_FUNCTION) {
        write_return_value(0, Hold);
    } else if (rt.unit_kind == SC_SUBROUTINE) {
        c_line(0, "return;");
    }
}

// #include <kvio.h> and <complx.h> stand just before the first routine that needs them.
static void runtime_includes() {
    // Moving to 2 after writing keeps each header to a single #include while fst holds that state.
    if (fst.io_used == 1) {
        ob_puts("#include <kvio.h>\n", Passthru);
        fst.io_used = 2;
    }
    if (fst.complex_used == 1) {
        ob_puts("#include <complx.h>\n", Passthru);
        fst.complex_used = 2;
    }
}

static void unused_function_values() {
    if (rt.unit_kind != SC_FUNCTION) return;
    for (int i = 0; i < ue.count; ++i) {
        symbol *v = ue.ep[i]->value;
        // There is one warning per entry point whose value variable was never assigned.
        if (v && !(v->flags & SF_SET))
            warn1f("function name (%s) was not used as an lvalue", ue.ep[i]->proc->name);
    }
}

static void routine_header(bool fragment) {
    // A main program gets main(), with an int return under -CT=c. A routine with ENTRY statements
    // gets the wrapper scheme instead of a plain header.
    if (rt.unit_kind == SC_PROGRAM && !fragment) {
        ob_puts(opt_on(OPT_CT, 'c') ? "\nint main( int argc, char *argv[] )\n{\n"
                                     : "\nmain( int argc, char *argv[] )\n{\n",
                Passthru);
        ob_puts(rt.header_comments.c_str(), Passthru);
    } else if (fragment) {
        if (opt_on(OPT_S, 'v')) ob_puts("\n\t/* <<<FRAGMENT TRANSLATED>>> */\n\n", Passthru);
    } else if (ue.count > 1) {
        write_entry_scheme(Passthru);
    } else {
        write_header(0, Passthru);
    }
}

static bool main_routine(bool fragment) { return rt.unit_kind == SC_PROGRAM && !fragment; }

static void local_declarations(bool fragment) {
    gen_chgstructs(Passthru);
    gen_recdecls(Passthru);
    declare_by_type(Passthru);
    write_array_macros(Passthru);
    write_globalref_decls(Passthru);
    write_alloc_decls(Passthru);
    // COMMON pointers are left out under -COM=x. Only a real main program under -COM=i also
    // initialises COMMON externals and the EQUIVALENCE pointers.
    if (!opt_on(OPT_COM, 'x')) gencomptrs(main_routine(fragment), Passthru);
    write_record_args(Passthru);
    gen_cini(Passthru);
    equiv_decls(main_routine(fragment) && opt_on(OPT_COM, 'i'), Passthru);
    write_vectmp_decls(Passthru);
    write_offset_vectors(Passthru);
    gen_fmts(Passthru);
    gen_nltables(Passthru);
    write_chrtmp_decls(Passthru);
    write_alloc_check(Passthru);
    gen_aini(Passthru);
    if (opt_on(OPT_STR, 'i')) write_string_init(Passthru);
    gen_recarrini(Passthru);
    if (main_routine(fragment) && opt_on(OPT_COM, 'i')) {
        gencomextini(Passthru);
        equiv_common_pointers(Passthru);
    }
    gen_nlini(Passthru);
    ob_putc('\n', Passthru);
}

// Program start, -CD entry code and the alternate-return reset.
static void routine_prologue(bool fragment) {
    // When there is no unit symbol, the name is empty.
    const char *name = rt.unit ? rt.unit->name : "";
    if (rt.unit_kind == SC_PROGRAM && !fragment) {
        ob_puts("\tf77ini(argc,argv);\n", Passthru);
        if (opt_given(OPT_CD))
            ob_puts("#ifdef DEBUG_FUN\n\tINI_DEBUG_FP\n\tfputs( \"<+>main()\\n\", debug_fp );\n"
                    "#endif\n", Passthru);
    } else if (opt_given(OPT_CD)) {
        ob_puts("#ifdef DEBUG_FUN\n", Passthru);
        ob_puts(strf("\tfputs( \"<+>%s()\\n\", debug_fp );\n", name).c_str(), Passthru);
        // Tempcda holds the argument dump that assemble() writes before it calls this function.
        ob_append(Passthru, Tempcda);
        ob_puts("#endif\n", Passthru);
    }
    // The alternate-return variable is reset only when the routine uses it, and only through a
    // non-null pointer.
    if (ue.altret && (ue.altret->flags & SF_USED)) {
        const char *c = cref(ue.altret, 1);
        std::string text = strf("\tif( %s ) *%s = 0;\n", c, c);
        ob_puts(text.c_str(), Passthru);
    }
    // The ENTRY switch comes after the start-up code, so every entry point runs that code before
    // jumping to its label.
    if (ue.count > 1) write_entry_switch(Passthru);
}

// The C function of the finished unit, into Passthru, in its fixed order.
static void assemble(bool fragment) {
    // This must fill Tempcda before routine_prologue() appends it.
    if (opt_on(OPT_CD, 'a') && routine_has_args()) write_arg_dump(false, Tempcda);
    evaldecls(rt.save_all, opt_on(OPT_OP, 'n'));
    proto_end_routine();
    equiv_layout(rt.save_all);
    data_classify();
    // The analysis steps above run even when Passthru is disabled. Only the text output is
    // skipped.
    if (!ob_enabled(Passthru)) return;
    // Under -CT=c the offset where this routine's text starts is kept, so that text alone is
    // rewritten at the end. -1 means no rewrite.
    long from = opt_on(OPT_CT, 'c') ? ob_hold(Passthru) : -1;
    write_parameters(0, Passthru);
    write_include_headers(main_routine(fragment), Passthru);
    write_assign_macros(Passthru);
    gen_structs(0, Passthru);
    gen_dtstructs(0, Passthru);
    gencomdecls(main_routine(fragment), 0, Passthru);
    routine_header(fragment);
    local_declarations(fragment);
    routine_prologue(fragment);
    // Hold, the translated body and its closing code, goes after the prologue.
    ob_append(Passthru, Hold);
    if (from >= 0) ob_rewrite_from(Passthru, from, void_unused_names(ob_text(Passthru) + from));
}

void stmt_end(long label) {
    // Clearing this flag means end_of_file() will not turn the unit into a fragment.
    fst.implicit_main = false;
    select_abandon();
    // A labelled END gets an empty C statement, written ahead of the epilogue.
    if (label) c_line(0, ";");
    end_words();
    assign_check_end();
    // The closing code is written only while Hold is enabled.
    if (ob_enabled(Hold)) {
        fall_through_epilogue(label);
        write_chrtmp_undef(Hold);
        write_alloc_undef(Hold);
        write_macro_undefs(Hold);
        write_assign_undefs(Hold);
        newline_indent(-1, Hold);
        ob_puts(opt_on(OPT_S, 'v') ? "} /*end of function*/" : "}", Hold);
        end_statement();
    }
    runtime_includes();
    unused_function_values();
    assemble(false);
    // After any error, Passthru stays disabled for the output that follows. The statement count is
    // printed only for a unit without errors.
    if (diag.error_count > 0)
        ob_set_enabled(Passthru, false);
    else if (opt_on(OPT_V, 'n'))
        printf(" No. of stmts in %s(): %ld\n", rt.unit ? rt.unit->name : "",
               runu.statements - rt.stmts_at_start);
    // A unit_kind of 0 means no unit is open; end_of_file() checks it for a missing END.
    rt.unit_kind = 0;
    // Stack checks run last, after the unit has been assembled, and may report an unclosed
    // construct.
    cs_check_end();
}

// A file that ends inside an implicit main program becomes a fragment.
static void fragment() {
    notice_warning("NO FUNCTION/SUBROUTINE/etc. or END - Fragment assumed!");
    rt.unit = unit_symbol("_fragment_");
    // A fragment with no executable statement still gets the work of first_executable().
    if (!rt.first_exec_seen) first_executable();
    runtime_includes();
    assemble(true);
    rt.unit_kind = 0;
}

void end_of_file() {
    select_abandon();
    // A stack error at the end of the file is caught, so the fragment or missing-END handling
    // below still runs.
    try {
        cs_check_end();
    } catch (const stmt_abort &) {
    }
    if (fst.implicit_main)
        fragment();
    else if (rt.unit_kind)
        error_continue("missing END statement");
    // The warning applies only when the main program was seen in another file.
    if (runu.named_blockdata_in_file && runu.main_seen && runu.main_file != fst.file_name)
        warn1("suggest moving NAMED block data to file with F77 MAIN");
}
