#!/usr/bin/env python3
"""A second computation of the result lists' statistics, written from the
rules alone: doubles for PT-83 and KF groups, Python's decimal module for
PT-95 groups. Reads groups from the file named first, writes the texts of
each valid result number to the file named second.

Input, one line each:  G <model> <digits> <mode>
                       R <ticked> <digit> <fraction> (<error> <value>) x results
                       E
Values are hex doubles (pt83, kf) or decimal texts (pt95).
Output per group: "<index> <count> <mean> <sd> <rsd>" per valid result, then E.
"""
import math
import sys
from decimal import (Context, Decimal, ROUND_DOWN, ROUND_HALF_EVEN, ROUND_HALF_UP, ROUND_UP)


def fround(value, n, mode):
    sign = -1.0 if value < 0 else 1.0
    scaled = math.floor(abs(math.pow(10.0, n + 1.0) * value) + 0.01)
    if not scaled < 9223372036854775808.0:
        return value
    v = int(scaled)
    q, d = v // 10, v % 10
    if mode == 0 and d >= 5:
        q += 1
    elif mode > 0 and d != 0:
        q += 1
    if n == 0:
        return float(q) * sign
    return math.pow(10.0, -n) * float(q) * sign


def double_text(value, n, mode):
    r = fround(value, n, mode)
    if n > 0:
        return '%.*f' % (n, r + 0.0)  # no sign on a zero
    return '%d' % int(math.trunc(r))


def rounding(mode):
    return {-1: ROUND_DOWN, 1: ROUND_UP}.get(mode, ROUND_HALF_UP)


CTX = Context(prec=15, rounding=ROUND_HALF_UP, Emin=-383, Emax=384, clamp=1)


def quantized(value, places, mode):
    return value.quantize(Decimal(1).scaleb(-places), rounding=mode, context=Context(prec=999))


def decimal_text(value, places, mode):
    q = quantized(value, places, mode)
    return format(q.copy_abs() if q.is_zero() else q, 'f')


def compute(model, digits, mode, rows):
    results = 1 if model == 'kf' else 5
    out = []
    for n in range(results):
        valid = any(model == 'kf' or not r['errors'][n] for r in rows)
        if not valid:
            continue
        if model == 'pt95':
            values = [quantized(Decimal(r['values'][n]), r['digit'], rounding(r['fraction']))
                      for r in rows if r['ticked'] and not r['errors'][n]]
            count = len(values)
            total = Decimal('0.0')
            for v in values:
                total = CTX.add(total, v)
            mean = CTX.divide(total, Decimal(count)) if count else Decimal('0.0')
            mean = quantized(mean, digits, rounding(mode))
            squares = Decimal('0.0')
            for v in values:
                dev = CTX.subtract(mean, v)
                squares = CTX.add(squares, CTX.multiply(dev, dev))
            if count > 1:
                root_ctx = CTX.copy()
                root_ctx.rounding = ROUND_HALF_EVEN
                sd = quantized(root_ctx.sqrt(CTX.divide(squares, Decimal(count - 1))), digits, rounding(mode))
                rsd = Decimal('0.0') if mean == 0 else CTX.divide(CTX.multiply(sd, Decimal(100)), mean)
            else:
                sd = rsd = Decimal('0.0')
            out.append('%d %d %s %s %s' % (n, count, decimal_text(mean, digits, rounding(mode)),
                                           decimal_text(sd, digits, rounding(mode)),
                                           decimal_text(rsd, 5, ROUND_HALF_UP)))
            continue
        if model == 'pt83':
            values = [fround(r['values'][n], r['digit'], r['fraction'])
                      for r in rows if r['ticked'] and not r['errors'][n]]
        else:
            values = [fround(r['values'][n], digits, mode) for r in rows if r['ticked'] and not r['errors'][n]]
        count = len(values)
        total = 0.0
        for v in values:
            total += v
        mean = total / count if count else 0.0
        kept = fround(mean, digits, mode) if model == 'pt83' else mean
        squares = 0.0
        for v in values:
            dev = kept - v
            squares += dev * dev
        if count > 1:
            sd = math.sqrt(squares / (count - 1))
            if model == 'pt83':
                sd = fround(sd, digits, mode)
            rsd = 0.0 if kept == 0.0 else sd * 100.0 / kept
        else:
            sd = rsd = 0.0
        rsd_text = double_text(rsd, 5, 0) if model == 'pt83' else double_text(rsd, digits, mode)
        out.append('%d %d %s %s %s' % (n, count, double_text(mean, digits, mode), double_text(sd, digits, mode),
                                       rsd_text))
    return out


def main():
    lines = open(sys.argv[1]).read().split('\n')
    result = []
    group = None
    for line in lines:
        parts = line.split()
        if not parts:
            continue
        if parts[0] == 'G':
            group = (parts[1], int(parts[2]), int(parts[3]), [])
        elif parts[0] == 'R':
            model = group[0]
            pairs = parts[4:]
            errors = [int(pairs[k]) for k in range(0, len(pairs), 2)]
            raw = [pairs[k] for k in range(1, len(pairs), 2)]
            values = raw if model == 'pt95' else [float.fromhex(v) for v in raw]
            group[3].append({'ticked': parts[1] == '1', 'digit': int(parts[2]), 'fraction': int(parts[3]),
                             'errors': errors, 'values': values})
        elif parts[0] == 'E':
            result.extend(compute(*group))
            result.append('E')
    with open(sys.argv[2], 'w') as f:
        f.write('\n'.join(result) + '\n')


if __name__ == '__main__':
    main()
