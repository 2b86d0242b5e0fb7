/* OMENU.EXE as DOS loads it: a 32-byte MZ header without relocations, the code (CS, from
   offset 0, the start code first), then the constants and data at the next paragraph (DS =
   SS, from offset 0); the zeroed data, the stack and the heap follow them. The header's
   minimum allocation asks DOS for the whole 64 KiB data segment, its maximum for all the
   memory there is: where the data segment can be made flat, the heap runs on past the
   segment to the end of the program's memory block. */
OUTPUT_FORMAT(elf32-i386)
ENTRY(DosStart)

DosStackBytes = 8192;

SECTIONS
{
  .header 0 : AT(0)
  {
    SHORT(0x5A4D)
    SHORT(DosImageBytes % 512)
    SHORT((DosImageBytes + 511) / 512)
    SHORT(0)                              /* relocations */
    SHORT(2)                              /* header paragraphs */
    SHORT(DosExtraParagraphs)             /* minimum allocation */
    SHORT(0xFFFF)                         /* maximum allocation */
    SHORT(DosDataParagraph)               /* SS, relative to the code */
    SHORT(__stack_top)                    /* SP */
    SHORT(0)                              /* checksum */
    SHORT(0)                              /* IP */
    SHORT(0)                              /* CS */
    SHORT(0x1C)                           /* relocation table */
    SHORT(0)                              /* overlay */
    LONG(0)
  }

  .text 0 : AT(32)
  {
    KEEP(*(.text.DosStart))
    *(.text .text.*)
  }
  DosCodeBytes = ALIGN(SIZEOF(.text), 16);
  DosDataParagraph = DosCodeBytes / 16;

  .data 0 : AT(32 + DosCodeBytes)
  {
    *(.rodata .rodata.*)
    . = ALIGN(4);
    __init_array_start = .;
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array))
    __init_array_end = .;
    *(.data .data.*)
    . = ALIGN(16);
  }
  DosImageBytes = 32 + DosCodeBytes + SIZEOF(.data);

  .bss (NOLOAD) : ALIGN(16)
  {
    __bss_start = .;
    *(.bss .bss.*)
    *(COMMON)
    . = ALIGN(16);
    __bss_end = .;
  }
  __stack_top = . + DosStackBytes;
  __heap_start = __stack_top;
  DosExtraParagraphs = (0x10000 - SIZEOF(.data)) / 16;

  /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.fini_array*) *(.gnu*) }
}

ASSERT(DosCodeBytes <= 0x10000, "OMENU.EXE: the code is larger than its 64 KiB segment")
ASSERT(__heap_start + 4096 <= 0x10000, "OMENU.EXE: the data leave no heap")
