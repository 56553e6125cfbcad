// Builds a minimal WebAssembly module that only declares function imports,
// so the WASI shim can be tried against any import list.

type ValueType = 'i32' | 'i64';
export interface FunctionImport {
  module: string;
  name: string;
  params: readonly ValueType[];
}

const VALUE_TYPE: Record<ValueType, number> = { i32: 0x7f, i64: 0x7e };

/** Unsigned LEB128, the binary format's way of writing sizes and counts. */
function _leb(value: number): number[] {
  const out: number[] = [];
  do {
    const low = value & 0x7f;
    value >>>= 7;
    out.push(value === 0 ? low : low | 0x80);
  } while (value !== 0);
  return out;
}

function _name(text: string): number[] {
  const bytes = [...new TextEncoder().encode(text)];
  return [..._leb(bytes.length), ...bytes];
}

function _section(id: number, body: number[]): number[] {
  return [id, ..._leb(body.length), ...body];
}

export function moduleImporting(imports: readonly FunctionImport[]): WebAssembly.Module {
  const types = imports.flatMap(({ params }) => [0x60, params.length, ...params.map((p) => VALUE_TYPE[p]), 1, 0x7f]);
  const entries = imports.flatMap(({ module, name }, index) => [..._name(module), ..._name(name), 0x00, ..._leb(index)]);
  const bytes = [
    ...[0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00],
    ..._section(1, [..._leb(imports.length), ...types]),
    ..._section(2, [..._leb(imports.length), ...entries]),
  ];
  return new WebAssembly.Module(new Uint8Array(bytes));
}
